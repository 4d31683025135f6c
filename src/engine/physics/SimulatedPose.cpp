/*
 * Tells the simulation's own writes to a transform from everyone else's by remembering in `_shown`
 * what the transform held after the last one. A difference from it is an outside write, which wins
 * over the simulated pose, for position and rotation separately.
 */
#include "engine/physics/SimulatedPose.h"

namespace engine {

void SimulatedPose::Reset() {
    previous = current = _shown = {_transform.Position(), _transform.Rotation()};
}

bool SimulatedPose::Adopt() {
    const RigidPose now{_transform.Position(), _transform.Rotation()};
    if (now.position != _shown.position) previous.position = current.position = now.position;
    if (now.rotation != _shown.rotation) previous.rotation = current.rotation = now.rotation;
    return std::exchange(_shown, now) != now;
}

void SimulatedPose::BeginStep() {
    // Saved before `Adopt`, which overwrites `previous` too. If `current` is at 0 and someone
    // moved the transform to 2, the step runs from 0 to 2 instead of jumping.
    const RigidPose before = current;
    Adopt();
    previous = before;
}

void SimulatedPose::Show(const RigidPose& pose) {
    if (pose.position != _transform.Position()) _transform.SetPosition(pose.position);
    if (pose.rotation != _transform.Rotation()) _transform.SetRotation(pose.rotation);
    // Read back rather than copied from `pose`, so that any rounding in the transform isn't taken
    // for an outside write.
    _shown = {_transform.Position(), _transform.Rotation()};
}

RigidPose SimulatedPose::Latest() const {
    return {_transform.Position() == _shown.position ? current.position : _transform.Position(),
            _transform.Rotation() == _shown.rotation ? current.rotation : _transform.Rotation()};
}

RigidPose SimulatedPose::Blend(float fraction) const {
    if (fraction >= 1) return current;
    return {Lerp(previous.position, current.position, fraction),
            previous.rotation == current.rotation ? current.rotation
                                                  : Slerp(previous.rotation, current.rotation, fraction)};
}

}  // namespace engine
