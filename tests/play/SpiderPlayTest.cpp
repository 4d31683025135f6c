/*
 * Plays the spider course to its end at 30, 60 and 144 frames a second and checks the checkpoint
 * reached.
 */
#include "Scripts/Data/DataManager.h"
#include "play/PlayThrough.h"

namespace play {

INSTANTIATE_TEST_SUITE_P(FrameRates, PlayThrough, testing::Values(30, 60, 144), testing::PrintToStringParamName());

TEST_P(PlayThrough, SpiderCourse) {
    Finish("MiniGame_Zadera", 1800);
    EXPECT_EQ(Game::DataManager::currentIndexCheckpointZadera.Get(), 20);
}

}  // namespace play
