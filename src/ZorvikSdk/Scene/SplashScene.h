#pragma once

#include "ZorvikSdk/Scene/FadeView.h"
#include "ZorvikSdk/Scene/PopupPrivacy.h"

namespace Zorvik {

/// The first scene: shows the studio's logo, starts the SDK, fills a loading bar and goes on to the home scene. It
/// waits for no outside service.
class SplashScene final : public Component {
public:
    /// True from the app's start until a splash scene has been left.
    static bool& inSplash();

    static void InitSplashCompleteAndChangeToNextScene();

    /// Seconds of game time; the second must be above 0.
    float timeStudioLoading = 2;
    float timeGameLoading = 5;
    Ref<SceneObject> viewStudioLoading, viewGameLoading;
    Ref<PopupPrivacy> viewPrivacy;
    Ref<Image> imgLoadingFill;
    Ref<FadeView> fadeView;
    Ref<Image> iconStudio, iconGame;
    std::shared_ptr<const Sprite> iconUlvane, iconDrennic;

private:
    void OnCreate() override { inSplash() = true; }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { inSplash() = false; }

    Task ShowViews();
    void StartSdk();

    bool _loadingComplete = false;
    bool _initComplete = false;
    float _timeGameLoading = 0;
};

}  // namespace Zorvik
