/*
 * Turns touches and bound keys into presses, drags and clicks. Update first follows the running
 * contacts and drops the finished ones, then begins new ones, and turns the wheel last. A Contact
 * carries two grips, one for press handlers and one for drag handlers, which may belong to
 * different objects; Move lets the drag take over from the press, and EndPress and EndDrag empty a
 * grip as they close it.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/TouchMap.h"

namespace engine {
namespace {

/// How far a finger may wander on a button, in canvas units, before the scroll view behind it takes over.
constexpr float kDragThreshold = 12;

void TurnWheel(float notches) {
    const Ref<SceneObject> element = TouchMap().At(Input::MousePosition()).drag;
    if (!element) return;
    for (const Ref<DragHandler>& handler : RunningHandlers<DragHandler>(*element)) {
        // An earlier handler may have removed this one, so the reference is tested right before
        // the call.
        if (handler) Guarded(element, [&] { handler->OnWheel(notches); });
    }
}

bool IsBoundTo(const SceneObject& element, Key key) {
    return std::ranges::any_of(RunningHandlers<KeyBinding>(element), [key](auto bound) { return bound->key == key; });
}

}  // namespace

template <class Handler>
PointerRouter::Grip<Handler> PointerRouter::Grip<Handler>::On(const Ref<SceneObject>& element) {
    return element ? Grip{element, RunningHandlers<Handler>(*element)} : Grip{};
}

template <class Handler>
void PointerRouter::Grip<Handler>::Send(void (Handler::*notice)(const PointerEvent&), const PointerEvent& event) const {
    for (const Ref<Handler>& handler : handlers) {
        if (handler) Guarded(handler.template As<Component>(), [&] { (handler.Get()->*notice)(event); });
    }
}

// Finished contacts are marked and erased after the loop, since the Follow methods work on
// references into the vector. Erasing before new touches begin lets an element released in this
// frame be pressed again at once. A new contact is first followed in the next frame.
void PointerRouter::Update() {
    for (Contact& contact : _contacts) {
        if (contact.press.IsLost()) EndPress(contact, false);
        if (contact.drag.IsLost()) EndDrag(contact);
        contact.key ? FollowKey(contact) : FollowTouch(contact);
    }
    std::erase_if(_contacts, [](const Contact& contact) { return contact.over; });

    for (const Touch& touch : Input::AllTouches()) {
        if (touch.phase == TouchPhase::Began) BeginTouch(touch);
    }
    // The owner is tested again on each turn, so a key whose handler takes the keyboard stops the
    // keys after it. Touches come first and may already have released the owner.
    for (int key = 0; key < static_cast<int>(Key::Count) && !keyboardOwner; ++key) {
        if (Input::WasPressed(static_cast<Key>(key))) BeginKey(static_cast<Key>(key));
    }
    if (Input::Wheel() != 0) TurnWheel(Input::Wheel());
}

void PointerRouter::BeginTouch(const Touch& touch) {
    const TouchTarget target = TouchMap().At(touch.position);
    // A touch anywhere but on the owner takes the keyboard from it before any handler hears of the
    // press.
    if (keyboardOwner && target.press != &keyboardOwner->object) keyboardOwner = nullptr;
    Begin({.event = {.pointerId = touch.id, .position = touch.position, .pressPosition = touch.position},
           .press = Grip<PointerHandler>::On(target.press),
           .drag = Grip<DragHandler>::On(target.drag)});
}

void PointerRouter::BeginKey(Key key) {
    const TouchMap map;
    for (const Ref<SceneObject>& element : map.Receivers()) {
        const std::optional<Vec2> point = IsBoundTo(*element, key) ? map.PointOn(*element) : std::nullopt;
        if (!point) continue;
        Begin({.event = {.pointerId = PointerEvent::kKey, .position = *point, .pressPosition = *point},
               .key = key,
               .press = Grip<PointerHandler>::On(element)});
        // The key is spent on the first receiver that is bound to it and has a pressable point,
        // even if another pointer already holds that element and Begin drops the press.
        return;
    }
}

void PointerRouter::Begin(Contact contact) {
    // An element obeys one pointer at a time, so its handlers see downs and ups strictly in turn.
    for (const Contact& other : _contacts) {
        if (other.press.element == contact.press.element) contact.press = {};
        if (other.drag.element == contact.drag.element) contact.drag = {};
    }
    if (std::ranges::any_of(contact.drag.handlers, [](auto handler) { return handler->OnCatch(); })) contact.press = {};
    contact.press.Send(&PointerHandler::OnPointerEnter, contact.event);
    contact.press.Send(&PointerHandler::OnPointerDown, contact.event);
    _contacts.push_back(std::move(contact));
}

void PointerRouter::FollowTouch(Contact& contact) {
    const std::span<const Touch> touches = Input::AllTouches();
    const auto touch = std::ranges::find(touches, contact.event.pointerId, &Touch::id);
    if (touch == touches.end() || touch->phase == TouchPhase::Canceled) return End(contact, false);
    // The last movement is delivered before the end, so the drag handlers see where the finger was
    // lifted, and this same move can still turn the press into a drag and rule out a click.
    if (touch->position != contact.event.position) Move(contact, touch->position);
    if (touch->phase != TouchPhase::Ended) return;
    // The press may be empty by now, and without the first test it would match a lift over
    // nothing.
    End(contact, contact.press.element && TouchMap().At(touch->position).press == contact.press.element);
}

void PointerRouter::FollowKey(Contact& contact) const {
    const bool reachable = contact.press.element && !keyboardOwner && TouchMap().PointOn(*contact.press.element);
    // Ends when the key is released or the element can no longer be pressed; a click needs the
    // element to be reachable still and the input not cancelled.
    if (!reachable || !Input::IsHeld(*contact.key)) End(contact, reachable && !Input::WasCanceled());
}

void PointerRouter::Move(Contact& contact, Vec2 position) {
    PointerEvent& event = contact.event;
    // Until the drag starts, delta is the whole way from the press. At scale 1, a contested press
    // at x = 100 that moves to 105 stays a press; at 115 the drag begins with a delta of 15, and
    // 118 then gives 3.
    event.delta = position - (contact.dragging ? event.position : event.pressPosition);
    event.position = position;

    if (contact.drag.element && !contact.dragging) {
        // Contested means that the press belongs to another object than the drag. Without such a
        // rival the drag begins at the first movement, and the press lives on beside it.
        const bool contested = contact.press.element && contact.press.element != contact.drag.element;
        contact.dragging = !contested || Length(event.delta) > kDragThreshold * Canvas::ScreenScale();
        if (contact.dragging && contested) EndPress(contact, false);
        if (contact.dragging) contact.drag.Send(&DragHandler::OnDragBegin, event);
    }
    if (contact.dragging) contact.drag.Send(&DragHandler::OnDrag, event);

    if (!contact.press.element) return;
    const bool inside = TouchMap().At(position).press == contact.press.element;
    // Compares with the last known state and stores the new one, so enter and exit are sent only
    // on a change.
    if (inside == std::exchange(contact.inside, inside)) return;
    contact.press.Send(inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit, event);
}

void PointerRouter::End(Contact& contact, bool mayClick) {
    EndPress(contact, mayClick);
    EndDrag(contact);
    contact.over = true;
}

void PointerRouter::EndPress(Contact& contact, bool mayClick) {
    // Emptied before anything is sent, so ending the same press again, as End does after a drag
    // has taken over, sends nothing.
    const Grip<PointerHandler> press = std::exchange(contact.press, {});
    press.Send(&PointerHandler::OnPointerUp, contact.event);
    if (mayClick) press.Send(&PointerHandler::OnPointerClick, contact.event);
    if (contact.inside) press.Send(&PointerHandler::OnPointerExit, contact.event);
}

void PointerRouter::EndDrag(Contact& contact) {
    const Grip<DragHandler> drag = std::exchange(contact.drag, {});
    // OnDragEnd is sent only if a drag had begun; a contact that never moved far enough closes
    // silently.
    if (std::exchange(contact.dragging, false)) drag.Send(&DragHandler::OnDragEnd, contact.event);
}

}  // namespace engine
