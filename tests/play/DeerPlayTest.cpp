#include "Scripts/Data/DataManager.h"
#include "play/PlayThrough.h"

namespace play {

TEST_P(PlayThrough, DeerCourse) {
    Finish("MiniGame_Deer", 1200);
    EXPECT_EQ(Game::DataManager::currentIndexCheckpointDeerDadi.Get(), 15);
}

}  // namespace play
