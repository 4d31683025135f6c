/*
 * Drives the hinge's motor with a sine of the scene's time and stops it at the angle limits.
 */
#include "Scripts/Logic/Ladder/RopeLoopAnimation.h"

#include "engine/core/Time.h"
#include "engine/physics/Joint.h"

namespace Game {

void RopeLoopAnimation::OnStart() {
    _hinge = object.Get<HingeJoint>();
}

void RopeLoopAnimation::OnUpdate() {
    const float velocity = maxVelocity * std::sin(Time::SinceSceneLoad() * swingSpeed);
    // Only the limit that the motor is pushing towards counts: at 65 degrees a positive velocity
    // becomes 0, but a negative one passes, so the rope can swing back.
    const bool atLimit = velocity > 0 ? _hinge->Angle() >= maxAngle : _hinge->Angle() <= -maxAngle;
    _hinge->motor.targetVelocity = atLimit ? 0 : velocity;
}

}  // namespace Game
