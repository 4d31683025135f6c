/*
 * Plays the goose tower level and checks that checkpoint index 11 is stored.
 */
#include "Scripts/Data/DataManager.h"
#include "play/PlayThrough.h"

namespace play {

TEST_P(PlayThrough, GooseTower) {
    Finish("MiniGame_GoosedTower", 1200);
    EXPECT_EQ(Game::DataManager::currentIndexCheckpointGoosedTower.Get(), 11);
}

}  // namespace play
