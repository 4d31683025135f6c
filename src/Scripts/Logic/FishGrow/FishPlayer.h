#pragma once

#include "Scripts/Game.h"

namespace Game {

class CameraManager;
class FishCharacter;
class FishControl;
class PlayerGUI;

/// The way to the player's fish, its controls and its camera.
class FishPlayer final : public Component {
public:
    /// The last to be created.
    static Ref<FishPlayer> Instance() { return Global<Ref<FishPlayer>>(); }

    /// For a while the fish is half as big again and can eat any other.
    void GaintFish();

    Ref<FishCharacter> character;
    Ref<PlayerGUI> gui;
    Ref<FishControl> control;
    Ref<CameraManager> cameraManager;

private:
    void OnCreate() override { Global<Ref<FishPlayer>>() = this; }
    void OnStart() override;
    void SetGiant(bool giant);
};

}  // namespace Game
