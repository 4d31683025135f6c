#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"

namespace play {

/// A whole game from a first start, once for each frame rate and with a seed of its own. An error in the log fails it.
class PlayThrough : public testing::TestWithParam<int> {
protected:
    ~PlayThrough() override {
        game.Quit();
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }

    /// Picks the mode on the home screen and lets the autopilot play it to its end.
    void Finish(const std::string& scene, double seconds) {
        game.Open(scene);
        EXPECT_TRUE(game.Autoplay(seconds).finished) << game.State();
    }

    drive::Driver game{{.fps = GetParam(), .seed = static_cast<uint64_t>(GetParam())}};
};

}  // namespace play
