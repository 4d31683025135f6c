#pragma once

#include "Scripts/Game.h"

namespace engine {
class HingeJoint;
}  // namespace engine

namespace Game {

/// Keeps a rope swinging to and fro with the motor of the hinge on its object.
class RopeLoopAnimation final : public Component {
public:
    float swingSpeed = 2;     ///< radians of phase per second
    float maxVelocity = 150;  ///< degrees per second
    float maxAngle = 60;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<HingeJoint> _hinge;
};

}  // namespace Game
