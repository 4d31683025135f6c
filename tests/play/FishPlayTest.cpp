/*
 * Autoplays the fish mode from its first level-up to level 23, then plays on to see that
 * experience still grows and that the fish stay within the reef.
 */
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "content/modes/fish/Reef.h"
#include "engine/scene/Scenes.h"
#include "play/PlayThrough.h"

namespace play {

using namespace Game;

TEST_P(PlayThrough, FishReef) {
    game.Open("MiniGame_Fish");
    game.Autoplay(30, [] { return PlayerFishLevel() > 1; });
    EXPECT_GT(PlayerFishLevel(), 1) << "the first level-up comes within half a minute";
    ASSERT_TRUE(game.Autoplay(1800).finished) << game.State();
    EXPECT_EQ(FishPlayer::Instance()->character->Level(), 23);

    // Play goes on at the last level, past what its row asks for.
    const int beyond = FactoryFishLevelData::Asset().LevelDatas.back().expToNextLevel;
    // Stops as soon as the stored experience passes the last row's figure; merely reaching that
    // figure is not enough.
    game.Autoplay(300, [=] { return DataFish::currenExp.Get() > beyond; });
    EXPECT_GT(DataFish::currenExp.Get(), beyond);
    EXPECT_EQ(DataFish::currenLevel.Get(), 23);
    for (const Ref<FishCharacter>& fish : Scenes::FindAll<FishCharacter>()) {
        EXPECT_LT(Length(Flat(fish->transform.Position())), content::fish::kReefRadius);
    }
}

}  // namespace play
