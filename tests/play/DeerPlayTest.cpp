/*
 * Autoplays the deer course to its end, counting swaps through an event on the player, and then
 * checks the stored checkpoint.
 */
#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/DeerDadi/DeerDadi_Player.h"
#include "engine/scene/Scenes.h"
#include "play/PlayThrough.h"

namespace play {

TEST_P(PlayThrough, DeerCourse) {
    game.Open("MiniGame_Deer");
    int swaps = 0;
    Game::DeerDadi_Player& player = *engine::Scenes::FindFirst<Game::DeerDadi_Player>();
    // Added before the autopilot starts, so that the first swap counts.
    player.eventSwapped.Add(player, [&swaps] { ++swaps; });
    EXPECT_TRUE(game.Autoplay(1200).finished) << game.State();
    EXPECT_GT(swaps, 2) << "more than the tutorial's swap and the way back";
    EXPECT_EQ(Game::DataManager::currentIndexCheckpointDeerDadi.Get(), 15);
}

}  // namespace play
