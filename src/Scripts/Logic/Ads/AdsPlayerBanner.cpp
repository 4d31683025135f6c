/*
 * Settles the banner's state at scene start, hiding one that may still show from an earlier scene.
 */
#include "Scripts/Logic/Ads/AdsPlayerBanner.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Ads/AdsHelper.h"
#include "ZorvikSdk/ZorvikConfig.h"

namespace Game {

void AdsPlayerBanner::OnStart() {
    const Zorvik::ZorvikConfig* config = Zorvik::ZorvikConfig::CONFIG();
    // Only a stored value of exactly 1 counts as on.
    if (_isShow && DataManager::bannerEnabled.Get() == 1 && config != nullptr && !config->freeAds) {
        AdsHelper::ShowBanner();
    } else {
        AdsHelper::HideBanner();
    }
}

}  // namespace Game
