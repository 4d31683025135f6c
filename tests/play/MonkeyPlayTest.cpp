#include <set>

#include "Scripts/Data/DataManager.h"
#include "drive/Observation.h"
#include "play/PlayThrough.h"

namespace play {

TEST_P(PlayThrough, MonkeyCourse) {
    game.Open("MiniGame_Monkey");
    std::set<std::string> movements;
    const auto watch = [&] {
        movements.insert(drive::ObservePlayer()->movement);
        return false;
    };
    EXPECT_TRUE(game.Autoplay(600, watch).finished) << game.State();
    EXPECT_EQ(Game::DataManager::currentIndexCheckpointMonkey.Get(), 7);
    EXPECT_THAT(movements, testing::IsSupersetOf({"Swing", "WallClimb"}));
}

}  // namespace play
