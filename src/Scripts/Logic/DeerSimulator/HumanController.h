#pragma once

#include "Scripts/Logic/DeerSimulator/BodyController.h"

namespace Game {

/// Moves the human, who runs at full speed however little the stick is pushed, and climbs ladders.
class HumanController final : public BodyController {
public:
    [[nodiscard]] bool OnLadder() const { return _onLadder; }

    /// Shown while the feet are on the ground.
    Ref<SceneObject> _vfxLegDeer;
    float climbSpeed = 3;
    float ladderRayDistance = 1;
    LayerMask ladderLayerMask = LayerMask::All();
    /// The gap between the capsule and the ladder.
    float ladderPadding = 0.2f;
    // Scene data that the movement does not read.
    std::string ladderTag = "Ladder";
    float ladderSnapDistance = 0.5f;
    Vec3 lastPositionLadderEnter = kZero;

private:
    void OnFixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Walk();
    [[nodiscard]] bool IsGrounded() const;
    void ShowLegEffect(bool shown) const;

    void DetectLadder();
    [[nodiscard]] bool IsSteppingOffAtBottom() const;
    void Grab(const RaycastHit& ladder);
    void Climb();
    void JumpOffLadder();
    void Drop();
    /// A climber has no weight and passes through things.
    void SetOnLadder(bool onLadder);
    /// Covers one step's share of the way.
    void Nudge(Vec3 offset);
    [[nodiscard]] float Standoff() const { return _capsule->radius + ladderPadding; }

    bool _onLadder = false;
    Vec3 _ladderNormal = kForward;
    Ref<Transform> _ladderTransform;
};

}  // namespace Game
