/*
 * Contact starts a chain in which each step begins when the one before completes: swing open,
 * collider off, wait, swing back, collider on.
 */
#include "Scripts/Logic/Platform/PlatformDoor.h"

namespace Game {
namespace {

constexpr float kOpeningAngle = 70;
constexpr float kSwingTime = 0.15f;
constexpr float kOpenTime = 3;

}  // namespace

void PlatformDoor::OnStart() {
    _boxCollider = object.Get<BoxCollider>();
    _y = transform.LocalEulerAngles().y;
}

void PlatformDoor::OnTriggerEnterCallback(Character& /*character*/) {
    // Measured from the yaw at rest, not the present one, so a door at rest at 90 opens to 20 even
    // if touched in mid-swing.
    SwingTo(_y - kOpeningAngle).OnComplete(this, [this] {
        _boxCollider->SetEnabled(false);
        SwingTo(_y).SetDelay(kOpenTime).OnComplete(this, [this] { _boxCollider->SetEnabled(true); });
    });
}

Tween PlatformDoor::SwingTo(float yaw) {
    return tween::LocalRotate(transform, {0, yaw, 0}, kSwingTime).SetEase(Ease::Linear);
}

}  // namespace Game
