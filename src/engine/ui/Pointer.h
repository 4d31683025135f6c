#pragma once

#include "engine/math/Math.h"

namespace engine {

/// One finger, the mouse or a bound key acting on an element. Positions are screen pixels from the bottom left.
struct PointerEvent {
    /// The `pointerId` of a bound key.
    static constexpr int kKey = -1000;

    int pointerId = 0;
    Vec2 position{0};
    /// The movement since the last drag event, or since the press.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// For components. A press goes to the touched graphic's object or its nearest ancestor that has handlers, and to all
/// of those. Every down is followed by one up, also when the element is switched off or the window loses focus.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pressing pointer came onto the element (also just before the down) or left it (also after the up).
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    /// After the up, when the pointer was lifted on the element.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// For components; found in the same way. A drag that belongs to another object than the press ends that press
/// without a click, once the finger has clearly moved.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A pointer came down on the element. True when that stopped its motion: the touch then presses nothing on it.
    virtual bool OnCatch() { return false; }
    virtual void OnDragBegin(const PointerEvent&) {}
    /// At most once a frame for each pointer.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// The mouse wheel turned over the element; positive is away from the user.
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace engine
