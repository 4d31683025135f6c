/*
 * Turns a finger's offset from the centre, or the movement keys, into a direction no longer than
 * 1. Pointer events and the per-frame update both end in Point, which stores the direction and
 * moves the knob; _finger decides which of the two is in charge.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Query.h"

namespace engine {

Vec2 Joystick::ScreenPointFor(Vec2 direction) const {
    return rect.LocalToScreen(rect.LocalRect().Center() + direction * reach);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    // Must be set before OnDrag, which ignores events from a pointer other than the held one.
    _finger = event.pointerId;
    OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent&) {
    _finger.reset();
    Point({0, 0});
}

void Joystick::OnDrag(const PointerEvent& event) {
    constexpr float kDeadZone = 0.02f;
    if (_finger != event.pointerId) return;
    const Vec2 direction = (rect.ScreenToLocal(event.position) - rect.LocalRect().Center()) / reach;
    // At the default reach of 64, offsets under 0.02 * 64 = 1.28 units count as rest.
    Point(Length(direction) < kDeadZone ? Vec2(0) : direction);
}

void Joystick::OnUpdate() {
    if (_finger) return;
    const Vec2 keys = Input::KeyAxes();
    const bool steered = keys != Vec2(0) && !Global<Interface>().router.keyboardOwner && ui::PressPoint(object);
    Point(steered ? keys : Vec2(0));
}

void Joystick::Point(Vec2 direction) {
    _direction = ClampLength(direction, 1);
    if (knob) knob->anchoredPosition = _direction * reach;
}

}  // namespace engine
