/*
 * Feeds finger and key events to the engine for tests. Each action ends in Send, which posts one
 * event and then runs Frames, so its effect is there when the call returns. Tap and Hit send the
 * press and the release apart, with frames between.
 */
#pragma once

#include "engine/input/Input.h"
#include "support/TestApp.h"

namespace support {

/// A bare engine with fingers and keys. Each action takes one frame.
class TouchScreen : public TestApp {
public:
    void Down(engine::Vec2 point, int finger = 0) { Send(engine::PointerInput{Kind::Down, finger, point}); }
    void Move(engine::Vec2 point, int finger = 0) { Send(engine::PointerInput{Kind::Move, finger, point}); }
    void Up(engine::Vec2 point, int finger = 0) { Send(engine::PointerInput{Kind::Up, finger, point}); }
    void Tap(engine::Vec2 point) {
        Down(point);
        Up(point);
    }
    void Hold(engine::Key key, bool down = true) { Send(engine::KeyInput{key, down}); }
    void Hit(engine::Key key) {
        Hold(key);
        Hold(key, false);
    }
    // Posted before the frame runs, so that this very frame can take the event in.
    void Send(engine::InputEvent event) {
        engine::Input::Post(std::move(event));
        Frames();
    }

private:
    using Kind = engine::PointerInput::Kind;
};

}  // namespace support
