#include "drive/Steering.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace drive {
namespace {

float CameraHeading() {
    return Yaw(Camera::Main()->transform.Forward());
}

}  // namespace

void Push(Hands& hands, Vec3 wish) {
    const Vec3 onScreen = Euler(0, -CameraHeading(), 0) * wish;
    hands.Stick(ClampLength(Vec2(onScreen.x, onScreen.z), 1));
}

float LookAlong(Hands& hands, Vec3 direction) {
    constexpr float kPixelsPerSecondPerDegree = 9, kFastestDrag = 420, kNearEnough = 3;
    const float error = DeltaAngle(CameraHeading(), Yaw(direction));
    // The finger stays down: lifting it after a short drag would be a tap.
    if (std::abs(error) > kNearEnough) {
        const float speed = std::clamp(error * kPixelsPerSecondPerDegree, -kFastestDrag, kFastestDrag);
        hands.Drag("objLook", {speed * Time::RealDelta(), 0});
    }
    return std::abs(error);
}

}  // namespace drive
