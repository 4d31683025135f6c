#pragma once

#include "Scripts/Game.h"

namespace engine {
class LineRenderer;
class SpringJoint;
}  // namespace engine

namespace Game {

/// A grapple for mouse and keyboard: hangs the rigid body on its object from a spring, which W winds in and S out.
class GrapplingHook final : public Component {
public:
    /// Shoots at the mouse pointer.
    void StartGrapple();
    void StopGrapple();

    Ref<Transform> gunTip;
    Ref<LineRenderer> lineRenderer;
    LayerMask grappleMask;
    float maxDistance = 30;
    float spring = 5;
    float damper = 7;
    float massScale = 4.5f;
    float climbSpeed = 20;

private:
    void OnUpdate() override;
    void Wind(float metres);

    Ref<SpringJoint> _joint;
    Vec3 _grapplePoint = kZero;
};

}  // namespace Game
