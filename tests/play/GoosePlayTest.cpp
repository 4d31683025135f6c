/*
 * Runs the goose course through Finish and checks both its stored indices afterwards.
 */
#include "Scripts/Data/DataManager.h"
#include "play/PlayThrough.h"

namespace play {

TEST_P(PlayThrough, GooseCourse) {
    Finish("MiniGame_Goosed", 1800);
    EXPECT_EQ(Game::DataManager::currentIndexCheckPointGoosed.Get(), 15);
    EXPECT_EQ(Game::DataManager::curentIndexChecpointObjectGoosed.Get(), 5);
}

}  // namespace play
