#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

/// The keys that the game knows, by their place on the keyboard.
enum class Key : uint8_t { W, A, S, D, E, F, Up, Down, Left, Right, Space, K, L, Escape, Enter, Backspace, Count };

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// A finger in this frame, in screen pixels from the bottom left. It begins and ends in different frames.
struct Touch {
    /// The mouse is one more finger, down while its main button is.
    static constexpr int kMouse = -1;

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;

    [[nodiscard]] bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

struct PointerInput {
    enum class Kind : uint8_t { Down, Move, Up };
    Kind kind;
    int id;
    Vec2 position;
};
struct KeyInput {
    Key key;
    bool down;
};
struct TextInput {
    std::string utf8;
};
struct WheelInput {
    float notches;  ///< positive away from the user
};
using InputEvent = std::variant<PointerInput, KeyInput, TextInput, WheelInput>;

/// Fingers and keys as they stand for the current frame. Losing focus cancels every touch and releases every key.
namespace Input {

/// How the window, the test driver and tests feed input; it shows from the next frame on.
void Post(InputEvent event);
/// The frame loop's share: takes in what was posted.
void BeginFrame();

/// In the order in which they began; none while the game is shut out.
std::span<const Touch> Touches();
/// For the interface, which goes on working while the game is shut out.
std::span<const Touch> AllTouches();
/// Keeps touches from gameplay for as long as `holder` exists or until it calls `LetIn`.
void ShutOut(Owner holder);
void LetIn(Owner holder);

/// A key is never pressed and released in the same frame.
bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// Whether this frame's releases come from a loss of focus and not from the user.
bool WasCanceled();
/// -1, 0 or 1 on each axis, from WASD and the arrows.
Vec2 KeyAxes();

/// Also while no button is down.
Vec2 MousePosition();
float Wheel();
/// UTF-8 typed in this frame.
const std::string& TypedText();

}  // namespace Input
}  // namespace engine
