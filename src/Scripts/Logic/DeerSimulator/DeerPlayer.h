#pragma once

#include "Scripts/Game.h"

namespace Game {

class DeerCharacter;
class DeerControl;
class HumanCharacter;
class PlayerGUI;

/// The deer simulator's player: its two bodies, its controls and the gravity that they live under.
class DeerPlayer final : public Component {
public:
    /// The first of those that are alive; none outside the simulator.
    static Ref<DeerPlayer> instance();

    Ref<DeerControl> deerControl;
    Ref<PlayerGUI> gui;
    Ref<HumanCharacter> humanCharacter;
    Ref<DeerCharacter> deerCharacter;
    Vec3 _gravity{0, -30, 0};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Gravity outlasts the scene, so it is put back.
    std::optional<Vec3> _formerGravity;
};

}  // namespace Game
