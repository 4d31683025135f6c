/*
 * Plays the monkey course to its end and watches on the way that the elevator is used and that the
 * player swings and climbs walls.
 */
#include <set>

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Monkey/Elevator.h"
#include "drive/Observation.h"
#include "engine/scene/Scenes.h"
#include "play/PlayThrough.h"

namespace play {

TEST_P(PlayThrough, MonkeyCourse) {
    game.Open("MiniGame_Monkey");
    std::set<std::string> movements;
    const auto elevator = engine::Scenes::FindFirst<Game::Elevator>(engine::Inactive::Include);
    bool wasWaiting = false, hasRidden = false;
    const auto watch = [&] {
        movements.insert(drive::ObservePlayer()->movement);
        // Catches isCome going from true to false: exchange hands back the last call's value and
        // stores this one, so false, true, false counts at the third call.
        hasRidden |= std::exchange(wasWaiting, elevator->isCome) && !elevator->isCome;
        return false;
    };
    EXPECT_TRUE(game.Autoplay(600, watch).finished) << game.State();
    EXPECT_EQ(Game::DataManager::currentIndexCheckpointMonkey.Get(), 7);
    EXPECT_TRUE(hasRidden);
    EXPECT_THAT(movements, testing::IsSupersetOf({"Swing", "WallClimb"}));
}

}  // namespace play
