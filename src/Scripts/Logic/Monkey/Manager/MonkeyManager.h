#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/SceneSingleton.h"
#include "engine/tween/Tween.h"

namespace engine {
class Light;
}

namespace Game {

class UiMonkeyManager;

/// A room's camera settings. Scene data only: nothing applies them.
struct ConfigCam {
    int indRoom = 0;
    int farClipPlane = 100;
};

/// Sets the temple's mood: the field of view at once, the light and the fog over two seconds.
class MonkeyManager final : public SceneSingleton<MonkeyManager> {
public:
    /// Bright and clear.
    void EnterRoom0();
    /// Dark and foggy.
    void EnterRoom1();
    /// Dark and foggy, with a narrow view.
    void EnterRoom4();
    void ExitRoom4();
    /// Numbers `camConfigs` by position.
    void SetUpIndexRoom();

    /// May be unset.
    Ref<Light> globalLight;
    Ref<UiMonkeyManager> uiMonkeyManager;
    std::vector<ConfigCam> camConfigs;

private:
    struct Mood {
        float fieldOfView;
        float lightIntensity;
        float fogDensity;
    };

    void FadeTo(const Mood& mood);

    Tween _lightFade;
    Tween _fogFade;
};

}  // namespace Game
