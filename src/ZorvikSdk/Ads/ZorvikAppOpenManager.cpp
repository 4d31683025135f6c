/*
 * Turns a resume and the run's first app-open load into requests to `ZorvikAdsSdk::ShowAppOpen`,
 * whose own gates still decide.
 */
#include "ZorvikSdk/Ads/ZorvikAppOpenManager.h"

#include "ZorvikSdk/Ads/ZorvikAdsSdk.h"
#include "ZorvikSdk/Analytic/RemoteConfig.h"
#include "ZorvikSdk/Scene/SplashScene.h"
#include "engine/core/Log.h"

namespace Zorvik {

void ZorvikAppOpenManager::CheckShowAppOpenFirst() {
    Log::Info("CheckShowAppOpenFirst");
    // The first load spends the flag even if the conditions below then refuse.
    if (!std::exchange(needShowAppOpenFirst, false)) return;
    if (RemoteConfig::CONFIG().IsShowAppOpenFirst() && SplashScene::inSplash()) ZorvikAdsSdk::ShowAppOpen();
}

void ZorvikAppOpenManager::OnPause(bool paused) {
    if (!paused) ZorvikAdsSdk::ShowAppOpen();
}

}  // namespace Zorvik
