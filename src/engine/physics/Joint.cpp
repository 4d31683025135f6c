/*
 * Enters a joint in the dynamics while it is enabled, and measures a hinge's angle from its
 * frames.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Global.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {

Joint::Joint() : _state(std::make_unique<physics::JointState>()) {}
Joint::~Joint() = default;

void Joint::OnEnable() {
    Global<physics::Simulation>().dynamics.Add(*this);
}

void Joint::OnDisable() {
    Global<physics::Simulation>().dynamics.Remove(*this);
}

float HingeJoint::Angle() const {
    const auto& frames = State().frames;
    // Until the rest pose has been taken there is nothing to measure from.
    if (!frames) return 0;
    const Quat own = transform.Rotation() * frames->own.rotation;
    const Quat rest = (connectedBody ? connectedBody->transform.Rotation() : kNoRotation) * frames->connected.rotation;
    return SignedAngle(rest * kUp, own * kUp, own * kRight);
}

}  // namespace engine
