#pragma once

#include "Scripts/Game.h"

namespace engine {
class Button;
}

namespace Game {

/// The testers' panel, which a double tap on a hidden button opens. It hides the interface for clean pictures and
/// moves the player through the checkpoints. It must lie outside the playing screen, which it switches off.
class CheatUi final : public Component {
public:
    Ref<Button> btnCheat;
    Ref<Button> btnClose;
    Ref<Button> btnOnOffUi;
    Ref<Button> btnNextCheckpoint;
    Ref<Button> btnBackCheckpoint;
    Ref<SceneObject> popupCheat;
    /// The interface is shown.
    bool isOn = true;
    // In game time.
    float doubleClickThreshold = 0.3f;
    double lastClickTime = -1;

private:
    void OnCreate() override;
    void CheckDoubleTap();
    void ToggleInterface();
};

}  // namespace Game
