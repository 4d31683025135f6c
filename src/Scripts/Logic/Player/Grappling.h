#pragma once

#include "Scripts/Game.h"

namespace engine {
class CharacterMotor;
class LineRenderer;
class RigidBody;
}  // namespace engine

namespace Game {

/// A grapple that throws the body in an arc to the point aimed at.
class Grappling final : public Component {
public:
    /// Refused during the cooldown.
    void StartGrapple(Vec3 screenPoint);
    void StopGrapple();
    void JumpToPosition(Vec3 target, float arcHeight);
    /// The throw, under the physics' gravity, that peaks `arcHeight` above `start` and comes down on `end`. An arc that
    /// is too low to get there is raised.
    static Vec3 CalculateJumpVelocity(Vec3 start, Vec3 end, float arcHeight);

    [[nodiscard]] bool IsGrappling() const { return _grappling; }
    [[nodiscard]] Vec3 GetGrapplePoint() const { return _grapplePoint; }

    Ref<Transform> cam;
    Ref<LineRenderer> lr;
    Ref<RigidBody> _rigidbody;
    Ref<CharacterMotor> motor;
    float maxGrappleDistance = 0;
    float grappleDelayTime = 0;
    float overshootYAxis = 0;
    float grapplingCd = 0;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void ExecuteGrapple();
    void SetVelocity(Vec3 velocity);

    Vec3 _grapplePoint = kZero;
    float _grapplingCdTimer = 0;
    bool _grappling = false;
};

}  // namespace Game
