/*
 * Lets the autopilot play the game modes to their end at three frame rates, then checks the
 * progress stored in DataManager or DataFish. The plain courses go through Finish; the deer,
 * monkey and fish tests open the scene themselves, since they hook into it or look on during play.
 */
#include <set>

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/DeerDadi/DeerDadi_Player.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "Scripts/Logic/Monkey/Elevator.h"
#include "content/modes/fish/Reef.h"
#include "drive/Observation.h"
#include "engine/scene/Scenes.h"
#include "support/CheckedDriver.h"

namespace Game {
namespace {

/// A whole game from a first start, once for each frame rate and with a seed of its own. An error in the log fails it.
class PlayThrough : public testing::TestWithParam<int> {
protected:
    /// Picks the mode on the home screen and lets the autopilot play it to its end.
    void Finish(const std::string& scene, double seconds) {
        game.Open(scene);
        // A failure here does not end the test, so the caller's checkpoint check still reports how
        // far the play came.
        EXPECT_TRUE(game.Autoplay(seconds).finished) << game.State();
    }

    support::CheckedDriver game{{.fps = GetParam(), .seed = static_cast<uint64_t>(GetParam())}};
};

INSTANTIATE_TEST_SUITE_P(FrameRates, PlayThrough, testing::Values(30, 60, 144), testing::PrintToStringParamName());

TEST_P(PlayThrough, SpiderCourse) {
    Finish("MiniGame_Zadera", 1800);
    EXPECT_EQ(DataManager::currentIndexCheckpointZadera.Get(), 20);
}

TEST_P(PlayThrough, FrogCourse) {
    Finish("MiniGame_FrogJump", 1800);
    // Unlike the other courses, a finished one here leaves -1 rather than the index of a
    // checkpoint.
    EXPECT_EQ(DataManager::currentIndexCheckpointFrogJump.Get(), -1);
}

TEST_P(PlayThrough, GooseCourse) {
    Finish("MiniGame_Goosed", 1800);
    EXPECT_EQ(DataManager::currentIndexCheckPointGoosed.Get(), 15);
    EXPECT_EQ(DataManager::curentIndexChecpointObjectGoosed.Get(), 5);
}

TEST_P(PlayThrough, GooseTower) {
    Finish("MiniGame_GoosedTower", 1200);
    EXPECT_EQ(DataManager::currentIndexCheckpointGoosedTower.Get(), 11);
}

TEST_P(PlayThrough, DeerCourse) {
    game.Open("MiniGame_Deer");
    int swaps = 0;
    DeerDadi_Player& player = *Scenes::FindFirst<DeerDadi_Player>();
    // Added after Open, as the player is looked up in the opened scene, and before Autoplay, so
    // that the swaps of the play are counted.
    player.eventSwapped.Add(player, [&swaps] { ++swaps; });
    EXPECT_TRUE(game.Autoplay(1200).finished) << game.State();
    EXPECT_GT(swaps, 2) << "more than the tutorial's swap and the way back";
    EXPECT_EQ(DataManager::currentIndexCheckpointDeerDadi.Get(), 15);
}

TEST_P(PlayThrough, MonkeyCourse) {
    game.Open("MiniGame_Monkey");
    std::set<std::string> movements;
    // The elevator may be inactive when the scene opens, so inactive objects are searched too.
    const auto elevator = Scenes::FindFirst<Elevator>(Inactive::Include);
    bool wasWaiting = false, hasRidden = false;
    const auto watch = [&] {
        movements.insert(drive::ObservePlayer()->movement);
        // The ride shows as isCome falling from true to false between two calls; an elevator that
        // comes and stays does not count.
        hasRidden |= std::exchange(wasWaiting, elevator->isCome) && !elevator->isCome;
        return false;
    };
    EXPECT_TRUE(game.Autoplay(600, watch).finished) << game.State();
    EXPECT_EQ(DataManager::currentIndexCheckpointMonkey.Get(), 7);
    EXPECT_TRUE(hasRidden);
    EXPECT_THAT(movements, testing::IsSupersetOf({"Swing", "WallClimb"}));
}

TEST_P(PlayThrough, FishReef) {
    game.Open("MiniGame_Fish");
    // The result is dropped, because stopping at the level-up is not finishing the mode; the level
    // below decides.
    game.Autoplay(30, [] { return PlayerFishLevel() > 1; });
    EXPECT_GT(PlayerFishLevel(), 1) << "the first level-up comes within half a minute";
    ASSERT_TRUE(game.Autoplay(1800).finished) << game.State();
    EXPECT_EQ(FishPlayer::Instance()->character->Level(), 23);

    // Play goes on at the last level, past what its row asks for.
    const int beyond = FactoryFishLevelData::Asset().LevelDatas.back().expToNextLevel;
    game.Autoplay(300, [=] { return DataFish::currenExp.Get() > beyond; });
    EXPECT_GT(DataFish::currenExp.Get(), beyond);
    // More experience than the last row asks for must not lift the level past 23.
    EXPECT_EQ(DataFish::currenLevel.Get(), 23);
    for (const Ref<FishCharacter>& fish : Scenes::FindAll<FishCharacter>()) {
        EXPECT_LT(Length(Flat(fish->transform.Position())), content::fish::kReefRadius);
    }
}

}  // namespace
}  // namespace Game
