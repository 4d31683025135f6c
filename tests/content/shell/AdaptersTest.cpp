/*
 * Calls the game's helpers for logging and adverts and checks what comes out: the requests sent,
 * the answer to a rewarded advert and the visibility of the banner. Stored switches and the SDK's
 * settings are changed directly between calls to reach the different cases.
 */
#include "Scripts/Data/DataManager.h"
#include "Scripts/Log/LogHelper.h"
#include "Scripts/Logic/Ads/AdsHelper.h"
#include "ShellFixture.h"
#include "ZorvikSdk/ZorvikConfig.h"
#include "ZorvikSdk/ZorvikSdk.h"
#include "engine/services/AdService.h"

namespace shell_test {
namespace {

using AdaptersTest = ShellFixture;

TEST_F(AdaptersTest, CheckpointEvents) {
    using namespace LogHelper;
    game.Open("Home");
    // The first tuple sets the type to which the braced rows convert. All are called with 3, but
    // the last two must report 4. The closing & tells the title Goosed from GoosedTower.
    for (const auto& [log, event, index, title] :
         {std::tuple(&LogHelper::Zadera_Checkpoint, "=Zadera_checkpoint", "index=_i3", "title=Zadera&"),
          {FrogJump_Checkpoint, "=FrogJump_checkpoint", "index=_i3", "title=FrogJump&"},
          {Goosed_Checkpoint, "=Goosed_checkpoint", "index=_i3", "title=Goosed&"},
          {DeerDadi_Checkpoint, "=DeerDadi_checkpoint", "index=_i3", "title=Deer&"},
          {Goosed_Object_Checkpoint, "=GooseTower_Object_checkpoint", "index=_i3", "title=GoosedTower&"},
          {GoosedTower_Checkpoint, "=GoosedTower_checkpoint", "index=_i4", "title=GoosedTower&"},
          {Monkey_Checkpoint, "=Monkey_checkpoint", "index=_i4", "title=Monkey&"}}) {
        log(3);
        EXPECT_THAT(Sent(), HasRequest(event, index, title));
    }
}

TEST_F(AdaptersTest, InterstitialsNameTheirModeAndObeyTheStoredSwitch) {
    // Moves the first opening into the past and lets time go by before each advert, so that
    // neither a recent start nor the advert before it holds this one back.
    const auto show = [&](AdsPlacement placement) {
        Zorvik::ZorvikSdk::State().timeFirstOpen -= 100;
        game.Wait(45);
        EXPECT_TRUE(AdsHelper::IsInterstitialOKToShow(placement));
        AdsHelper::ShowInterstitialBreak(placement);
        game.Wait(5);
        game.Dismiss();
        return Sent();
    };
    game.Open("Home");
    EXPECT_THAT(show(AdsPlacement::MiniGame_Monkey_Checkpoint),
                HasRequest("=minigame_monkey_checkpoint", "minigame_title=home"));
    game.Open(kSpider);
    EXPECT_THAT(show(AdsPlacement::Zadera_Die), HasRequest("=zadera_die", "minigame_title=Zadera"));
    DataManager::interEnabled.Set(0);
    // The placement must still be reported as OK to show, since the helper expects that on every
    // call. With the switch at 0, only the missing request tells the difference.
    EXPECT_THAT(show(AdsPlacement::Zadera_Die), Not(HasRequest("zadera_die")));
}

TEST_F(AdaptersTest, ARewardIsRefusedAtOnceWhenNoAdvertIsReady) {
    std::optional<bool> earned;
    AdsHelper::ShowRewarded({App::Current(), [&](bool answer) { earned = answer; }}, AdsPlacement::Unset);
    // No frame runs in between, so the answer has to come during the call itself. If it never
    // came, the empty optional would not equal false.
    EXPECT_EQ(earned, false);
}

TEST_F(AdaptersTest, TheBannerIsDecidedAsASceneStarts) {
    game.Open("Home");
    for (const auto& [enabled, freeAds, shown] :
         {std::tuple(0, false, false), {1, false, true}, {2, false, false}, {1, true, false}}) {
        DataManager::bannerEnabled.Set(enabled);
        Zorvik::ZorvikConfig::CONFIG()->freeAds = freeAds;
        // The scene is loaded again because the new settings take effect at its start. Only the
        // value 1 without free adverts shows the banner on this screen; 2 does not.
        Scenes::Load("Home");
        game.Wait(1);
        EXPECT_EQ(AdService::Current().Panel(AdFormat::Banner)->object.IsActive(), shown) << enabled << freeAds;
    }
}

}  // namespace
}  // namespace shell_test
