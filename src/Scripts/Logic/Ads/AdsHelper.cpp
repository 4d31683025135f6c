/*
 * Turns placements into the lower-case names that the SDK is given, and passes on the requests to
 * show or hide adverts. The interstitial functions that take a placement all end in the overload
 * that takes a string, which adds the mini-game's title. The stored switch is read only in the
 * placement overload of ShowInterstitial().
 */
#include "Scripts/Logic/Ads/AdsHelper.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/GameInit.h"
#include "Scripts/Logic/MiniGame/MiniGameStatic.h"
#include "ZorvikSdk/Ads/ZorvikAdsSdk.h"
#include "engine/core/App.h"
#include "engine/scene/Scenes.h"
#include "framework/core/EnumName.h"

namespace Game::AdsHelper {
namespace {

namespace Ads = Zorvik::ZorvikAdsSdk;

// Changes only A to Z, whatever the locale; digits, underscores and bytes beyond ASCII stay as
// they are.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

}  // namespace

std::string NameOf(AdsPlacement placement) {
    // These three lie beyond the values that EnumName can spell.
    if (placement == AdsPlacement::MiniGame_GoodTower_Checkpoint) return "minigame_goodtower_checkpoint";
    if (placement == AdsPlacement::MiniGame_DeerDadi_Checkpoint) return "minigame_deerdadi_checkpoint";
    if (placement == AdsPlacement::MiniGame_Monkey_Checkpoint) return "minigame_monkey_checkpoint";
    // Zadera_Die, for example, becomes "zadera_die".
    return LowerCase(EnumName(placement));
}

std::string MiniGamePlacement(std::string_view suffix) {
    const MiniGameRef& chosen = MiniGameStatic::Current();
    // The scene name keeps its case here; ShowRewarded() lowers it before the SDK sees it.
    return (chosen ? chosen->SceneName : Scenes::Active().name) + std::string(suffix);
}

void ShowBanner() {
    Ads::ShowBanner();
}

void HideBanner() {
    Ads::HideBanner();
}

bool IsInterstitialOKToShow(AdsPlacement placement) {
    return Ads::CheckShowInterstitialAble(NameOf(placement));
}

void ShowInterstitial(AdsPlacement placement) {
    // NameOf() returns a string, so this calls the string overload and not itself.
    if (DataManager::interEnabled.Get() != 0) ShowInterstitial(NameOf(placement));
}

void ShowInterstitial(std::string_view placement) {
    const MiniGameRef& chosen = MiniGameStatic::Current();
    // Without a chosen mini-game the title is reported as "home".
    Ads::ShowInterstitial(placement, {"minigame_title", chosen ? ToString(chosen->Type) : "home"});
}

void ShowInterstitialBreak(AdsPlacement placement) {
    Guarded(App::Current(), [&] { ShowInterstitial(placement); });
}

void ShowInterstitialIfOK(AdsPlacement placement) {
    if (IsInterstitialOKToShow(placement)) ShowInterstitial(placement);
}

void ShowCheckpointInterstitial(AdsPlacement placement) {
    // Without a start-up object no advert is shown either.
    if (const auto init = GameInit::Instance(); init && init->isShowInterCheckPoint) ShowInterstitialIfOK(placement);
}

void ShowRewarded(const Callback<bool>& onReward, std::string_view placement) {
    if (Ads::IsRewardedReady()) {
        // Lowering a name that NameOf() has already lowered changes nothing, so both overloads can
        // share this path.
        Ads::ShowRewarded(onReward, LowerCase(placement));
    } else {
        onReward(false);
    }
}

void ShowRewarded(const Callback<bool>& onReward, AdsPlacement placement) {
    ShowRewarded(onReward, NameOf(placement));
}

}  // namespace Game::AdsHelper
