/*
 * Turns world directions into stick and drag input by measuring them against the main camera.
 */
#include "drive/pilots/Steering.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace drive {
namespace {

float CameraHeading() {
    return Yaw(Camera::Main()->transform.Forward());
}

float Climb(Vec3 direction) {
    return 90 - Angle(direction, kUp);
}

}  // namespace

void Push(Hands& hands, Vec3 wish) {
    // Takes the camera's heading out, so a wish along that heading becomes straight up on the
    // stick.
    const Vec3 onScreen = Euler(0, -CameraHeading(), 0) * wish;
    hands.Stick(ClampLength(Vec2(onScreen.x, onScreen.z), 1));
}

float LookAlong(Hands& hands, Vec3 direction, Tilt tilt) {
    constexpr float kPixelsPerSecondPerDegree = 9, kFastestDrag = 420, kNearEnough = 3;
    Vec2 error(DeltaAngle(CameraHeading(), Yaw(direction)), 0);
    if (tilt == Tilt::Follow) error.y = Climb(direction) - Climb(Camera::Main()->transform.Forward());
    // The finger stays down: lifting it after a short drag would be a tap.
    if (Length(error) > kNearEnough) {
        // An error of 10 degrees drags at 90 pixels a second; from about 47 degrees the cap of 420
        // holds.
        const Vec2 speed = glm::clamp(error * kPixelsPerSecondPerDegree, -kFastestDrag, kFastestDrag);
        hands.Drag(kLookArea, speed * Time::RealDelta());
    }
    return Length(error);
}

}  // namespace drive
