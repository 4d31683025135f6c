#pragma once

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// Idle motion for an interface element or a prop, about the pose it starts with. It runs in real time.
class Flourish final : public Component {
public:
    /// Degrees a second about each axis.
    Vec3 spin = kZero;
    // How far each swings to either side.
    Vec3 bob = kZero;
    Vec3 rock = kZero;
    float period = 3;
    /// In periods, so that neighbours move out of step.
    float phase = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 _position = kZero;
    Quat _rotation = kNoRotation;
    double _startedAt = 0;
};

}  // namespace content
