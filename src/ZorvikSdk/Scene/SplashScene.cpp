#include "ZorvikSdk/Scene/SplashScene.h"

#include "ZorvikSdk/ZorvikConfig.h"
#include "ZorvikSdk/ZorvikSdk.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"

namespace Zorvik {
namespace {

constexpr int kHomeSceneIndex = 1;

struct Statics {
    bool inSplash = true;
};

}  // namespace

bool& SplashScene::inSplash() {
    return Global<Statics>().inSplash;
}

void SplashScene::InitSplashCompleteAndChangeToNextScene() {
    Scenes::Load(kHomeSceneIndex);
}

void SplashScene::OnStart() {
    const ZorvikConfig* config = ZorvikConfig::CONFIG();
    const auto& logo = config != nullptr && config->studio == GameStudio::ULVANE ? iconUlvane : iconDrennic;
    for (const Ref<Image>& icon : {iconStudio, iconGame}) {
        icon->sprite = logo;
        if (logo) icon->rect.sizeDelta = logo->rect.Size();
    }
    StartRoutine(ShowViews());
}

Task SplashScene::ShowViews() {
    viewStudioLoading->SetActive(true);
    viewGameLoading->SetActive(false);
    const bool askFirst = viewPrivacy->CheckNeedShow();
    if (!askFirst) StartSdk();
    co_await Seconds(timeStudioLoading);

    const auto goOn = [this, askFirst] {
        if (askFirst) StartSdk();
        fadeView->FadeToView(viewStudioLoading, viewGameLoading);
    };
    askFirst ? viewPrivacy->Show({this, goOn}) : goOn();
}

void SplashScene::StartSdk() {
    // After a configuration error the game goes on without the SDK.
    if (!ZorvikSdk::State().isInitialized) Guarded(this, ZorvikSdk::InitOnStartup);
    _initComplete = true;
}

void SplashScene::OnUpdate() {
    if (viewGameLoading->IsActive()) {
        _timeGameLoading += Time::Delta();
        if (_timeGameLoading > timeGameLoading) {
            _timeGameLoading = timeGameLoading;
            _loadingComplete = true;
        }
        imgLoadingFill->fillAmount = _timeGameLoading / timeGameLoading;
    }
    if (_loadingComplete && _initComplete) {
        _loadingComplete = _initComplete = false;
        InitSplashCompleteAndChangeToNextScene();
    }
}

}  // namespace Zorvik
