/*
 * Turns a queue of posted events into a state that holds still for a frame. `Post` only queues;
 * `BeginFrame` ages the touches and keys of the last frame and then applies events in order until
 * one would hide a change made in this frame. That event and all behind it wait, so even a tap
 * posted in one go is seen to begin and to end.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <vector>

#include "engine/core/App.h"

namespace engine::Input {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

class State final : public Object {
public:
    State() {
        App::Current().eventFocus.Add(this, [this](bool focused) {
            if (focused) return;
            // Events from before the loss of focus are dropped, as they could press something
            // again after the release. The release itself waits for `BeginFrame`, so the current
            // frame does not change midway.
            queue.clear();
            _releaseAll = true;
        });
    }

    void BeginFrame() {
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) {
            touch.phase = _releaseAll ? TouchPhase::Canceled : TouchPhase::Stationary;
            touch.delta = {};
        }
        // Copied before the reset below, so that keys let go by a loss of focus still show up in
        // `WasReleased`.
        heldBefore = held;
        canceled = std::exchange(_releaseAll, false);
        if (canceled) held.reset();
        wheel = 0;
        text.clear();
        // Stops at the first refused event instead of skipping it, which keeps the order across
        // fingers, keys and text.
        while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front())) {
            queue.pop_front();
        }
    }

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::vector<Owner> shutters;
    Keys held;
    Keys heldBefore;
    Vec2 mouse;
    float wheel = 0;
    std::string text;
    bool canceled = false;

private:
    // Each returns false for an event that would undo one of this frame, and so has to wait for the next.

    bool Apply(const PointerInput& event) {
        // Set ahead of the search for a touch, because the mouse also moves while no button is
        // down.
        if (event.id == Touch::kMouse) mouse = event.position;
        const auto touch = std::ranges::find(touches, event.id, &Touch::id);
        if (touch == touches.end()) {
            if (event.kind == PointerInput::Kind::Down) touches.push_back({.id = event.id, .position = event.position});
            // A move or release of an unknown finger is dropped, for example the rest of a touch
            // that a loss of focus canceled.
            return true;
        }
        // Down and up posted together take two frames: the up is refused while the phase is
        // `Began`, and is applied in the next frame, when it is `Stationary`. A finger that is
        // over must first be removed before its id can begin again.
        if (touch->IsOver() || touch->phase == TouchPhase::Began) return false;
        touch->delta += event.position - std::exchange(touch->position, event.position);
        if (touch->delta != Vec2()) touch->phase = TouchPhase::Moved;
        if (event.kind == PointerInput::Kind::Up) touch->phase = TouchPhase::Ended;
        return true;
    }

    bool Apply(const KeyInput& event) {
        const auto key = static_cast<size_t>(event.key);
        // Refuses a second change in one frame. For a key that was up, down is accepted; the up
        // after it finds `held` differing from `heldBefore` and waits. A repeated down changes
        // nothing and passes.
        if (held[key] != event.down && held[key] != heldBefore[key]) return false;
        held[key] = event.down;
        return true;
    }

    bool Apply(const TextInput& event) {
        text += event.utf8;
        return true;
    }

    bool Apply(const WheelInput& event) {
        wheel += event.notches;
        return true;
    }

    bool _releaseAll = false;
};

bool WasHeld(Key key) {
    return Global<State>().heldBefore[static_cast<size_t>(key)];
}

float Axis(Key negative, Key otherNegative, Key positive, Key otherPositive) {
    // Two keys for the same direction count once, and opposite directions cancel out: A with Right
    // gives 0.
    return static_cast<float>(IsHeld(positive) || IsHeld(otherPositive)) -
           static_cast<float>(IsHeld(negative) || IsHeld(otherNegative));
}

}  // namespace

void Post(InputEvent event) {
    Global<State>().queue.push_back(std::move(event));
}

void BeginFrame() {
    Global<State>().BeginFrame();
}

std::span<const Touch> Touches() {
    return std::ranges::any_of(Global<State>().shutters, &Owner::Alive) ? std::span<const Touch>() : AllTouches();
}

std::span<const Touch> AllTouches() {
    // The span views the live vector, so it must not be kept past the next `BeginFrame`, which
    // removes and adds touches.
    return Global<State>().touches;
}

void ShutOut(Owner holder) {
    auto& shutters = Global<State>().shutters;
    std::erase_if(shutters, [](const Owner& shutter) { return !shutter.Alive(); });
    shutters.push_back(holder);
}

void LetIn(Owner holder) {
    std::erase(Global<State>().shutters, holder);
}

bool IsHeld(Key key) {
    return Global<State>().held[static_cast<size_t>(key)];
}

bool WasPressed(Key key) {
    return IsHeld(key) && !WasHeld(key);
}

bool WasReleased(Key key) {
    return !IsHeld(key) && WasHeld(key);
}

bool WasCanceled() {
    return Global<State>().canceled;
}

Vec2 KeyAxes() {
    return {Axis(Key::A, Key::Left, Key::D, Key::Right), Axis(Key::S, Key::Down, Key::W, Key::Up)};
}

Vec2 MousePosition() {
    return Global<State>().mouse;
}

float Wheel() {
    return Global<State>().wheel;
}

const std::string& TypedText() {
    return Global<State>().text;
}

}  // namespace engine::Input
