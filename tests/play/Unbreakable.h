#pragma once

#include <gmock/gmock.h>

#include "support/CheckedDriver.h"

namespace play {

inline constexpr const char* kModeScenes[] = {"MiniGame_Zadera", "MiniGame_FrogJump", "MiniGame_Goosed",
                                              "MiniGame_Deer",   "MiniGame_Monkey",   "MiniGame_GoosedTower",
                                              "MiniGame_Fish",   "DeerSimulator"};

/// A game to be ill-treated, once for each row of a table.
template <class Row>
class Unbreakable : public testing::TestWithParam<Row> {
protected:
    support::CheckedDriver game{{.fps = 30}};
};

inline constexpr auto kRowName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace play
