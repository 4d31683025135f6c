/*
 * Runs the frog course through Finish and expects -1 as the stored checkpoint.
 */
#include "Scripts/Data/DataManager.h"
#include "play/PlayThrough.h"

namespace play {

TEST_P(PlayThrough, FrogCourse) {
    Finish("MiniGame_FrogJump", 1800);
    EXPECT_EQ(Game::DataManager::currentIndexCheckpointFrogJump.Get(), -1);
}

}  // namespace play
