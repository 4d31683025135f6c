/*
 * Computes each frame's pose afresh from the starting pose and the time elapsed, so no error
 * builds up.
 */
#include "content/screens/Flourish.h"

#include "engine/core/Time.h"

namespace content {

void Flourish::OnStart() {
    _position = transform.LocalPosition();
    _rotation = transform.LocalRotation();
    _startedAt = Time::RealNow();
}

void Flourish::OnUpdate() {
    const auto seconds = static_cast<float>(Time::RealNow() - _startedAt);
    // `period` is a divisor and must not be 0.
    const float swing = std::sin(Radians(360 * (seconds / period + phase)));
    transform.SetLocalPosition(_position + bob * swing);
    transform.SetLocalRotation(_rotation * Euler(spin * seconds + rock * swing));
}

}  // namespace content
