#pragma once

#include "Scripts/Game.h"

namespace engine {
class MeshRenderer;
}

namespace Game {

class BodyController;
class DeerAttack;
class DeerController;
class HumanAnimator;
class HumanController;

/// Holds the parts of one of the simulator's two bodies.
class SimulatorBody : public Component {
public:
    [[nodiscard]] virtual BodyController& Controller() const = 0;

    Ref<HumanAnimator> animator;
    Ref<DeerAttack> deerAttack;
    /// What the camera follows.
    Ref<Transform> targetCam;
};

class DeerCharacter final : public SimulatorBody {
public:
    [[nodiscard]] BodyController& Controller() const override;

    Ref<DeerController> deerController;
};

class HumanCharacter final : public SimulatorBody {
public:
    [[nodiscard]] BodyController& Controller() const override;
    // Make the body half see-through, and solid again.
    void StartRollRush() const;
    void EndRollRush() const;

    Ref<HumanController> controller;
    Ref<MeshRenderer> renderer;
};

}  // namespace Game
