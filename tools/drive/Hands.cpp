/*
 * Turns presses by name into pointer events. Each finger that is down has an entry in one map,
 * under its widget's name or a name in brackets. `PutDown`, `MoveTo` and `Release` keep that map
 * and the posted events in step, and the other methods work through them.
 */
#include "drive/Hands.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Query.h"

namespace drive {
namespace {

using Kind = PointerInput::Kind;

// Fingers that are on no named widget.
constexpr const char* kStick = "(stick)";
constexpr const char* kTap = "(tap)";

}  // namespace

bool Hands::Stick(Vec2 direction) {
    constexpr int kLongestLag = 4;
    const bool ignored = IsHolding(kStick) && (!_joystick || _joystick->Direction() == Vec2());
    // Counts the frames in a row in which the held stick is gone or reads zero. Four are let pass;
    // at the fifth the finger lifts and, if the joystick can be pressed, goes down again in the
    // same call.
    _ignoredFrames = ignored ? _ignoredFrames + 1 : 0;
    if (direction == Vec2() || !_joystick || _ignoredFrames > kLongestLag) Release(kStick);
    if (direction == Vec2()) return true;

    if (IsHolding(kStick)) {
        MoveTo(kStick, _joystick->ScreenPointFor(direction));
        return true;
    }
    if (!_joystick || !_joystick->IsRunning()) _joystick = Scenes::FindFirst<Joystick>();
    if (!_joystick || !ui::PressPoint(_joystick->object)) return false;
    PutDown(kStick, _joystick->ScreenPointFor(direction));
    return true;
}

bool Hands::Press(const std::string& widget) {
    if (IsHolding(widget)) return true;
    const auto found = ui::FindPressable(widget);
    if (found) PutDown(widget, found->point);
    return found.has_value();
}

void Hands::Release(const std::string& widget) {
    if (const auto held = _fingers.extract(widget)) {
        Input::Post(PointerInput{Kind::Up, held.mapped().id, held.mapped().position});
    }
}

bool Hands::Click(const std::string& widget) {
    const bool pressed = Press(widget);
    // After a failed press this finds no entry and posts nothing.
    Release(widget);
    return pressed;
}

void Hands::Tap(Vec2 screenPoint) {
    PutDown(kTap, screenPoint);
    Release(kTap);
}

bool Hands::Drag(const std::string& widget, Vec2 pixels) {
    if (!Press(widget)) return false;
    MoveTo(widget, _fingers.at(widget).position + pixels);
    return true;
}

void Hands::ReleaseAll() {
    while (!_fingers.empty()) Release(std::string(_fingers.begin()->first));
}

void Hands::PutDown(const std::string& name, Vec2 position) {
    // Ids are not reused, so a late event cannot be mistaken for one of a newer touch.
    _fingers[name] = {_nextId, position};
    Input::Post(PointerInput{Kind::Down, _nextId++, position});
}

void Hands::MoveTo(const std::string& name, Vec2 position) {
    Finger& finger = _fingers.at(name);
    finger.position = position;
    Input::Post(PointerInput{Kind::Move, finger.id, position});
}

}  // namespace drive
