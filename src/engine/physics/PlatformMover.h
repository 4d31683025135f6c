#pragma once

#include "engine/physics/SimulatedPose.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace physics {
class Simulation;
}

class IMoverController {
public:
    virtual ~IMoverController() = default;
    /// Says where the platform is to be, in world space, after this step. Both come in as its present pose.
    virtual void UpdateMovement(Vec3& goalPosition, Quat& goalRotation, float deltaTime) = 0;
};

/// Moves its object, and the colliders on and below it, in step with the characters that ride it.
class PlatformMover final : public Component {
public:
    Ref<IMoverController> controller;

private:
    friend class physics::Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void Step(float deltaTime);

    SimulatedPose _pose{transform};
};

}  // namespace engine
