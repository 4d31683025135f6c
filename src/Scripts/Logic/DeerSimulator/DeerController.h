#pragma once

#include "Scripts/Logic/DeerSimulator/BodyController.h"

namespace Game {

/// Moves the deer, whose capsule lies along its forward axis, and leans it to the ground under its hind legs.
class DeerController final : public BodyController {
private:
    void OnFixedUpdate() override;
    /// Also notes the ground's normal.
    bool IsGrounded();
    void AlignWithGround();

    Vec3 _groundNormal = kUp;
};

}  // namespace Game
