#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"

namespace play {

inline constexpr const char* kModeScenes[] = {"MiniGame_Zadera", "MiniGame_FrogJump", "MiniGame_Goosed",
                                              "MiniGame_Deer",   "MiniGame_Monkey",   "MiniGame_GoosedTower",
                                              "MiniGame_Fish",   "DeerSimulator"};

/// A game to be ill-treated, once for each row of a table. An error in the log fails the test.
template <class Row>
class Unbreakable : public testing::TestWithParam<Row> {
protected:
    ~Unbreakable() override {
        game.Quit();
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }

    drive::Driver game{{.fps = 30}};
};

inline constexpr auto kRowName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace play
