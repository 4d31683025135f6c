#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/Joystick.h"

namespace drive {

/// What a finger drags to turn the view.
inline constexpr const char* kLookArea = "objLook";
using namespace engine;

/// A player's fingers. They post the same pointer events as a touch screen, which show from the next frame on. Each
/// operation that can fail returns false when its widget is hidden, covered or disabled.
class Hands {
public:
    /// Holds the joystick there; zero lets go. Meant to be called every frame: it takes hold again after the stick
    /// was hidden.
    bool Stick(Vec2 direction);
    bool Press(const std::string& widget);
    void Release(const std::string& widget);
    bool Click(const std::string& widget);
    [[nodiscard]] bool IsHolding(const std::string& widget) const { return _fingers.contains(widget); }
    void Tap(Vec2 screenPoint);

    /// Moves a finger that stays on `widget`, putting it down first if need be. `Release` ends the drag.
    bool Drag(const std::string& widget, Vec2 pixels);
    void ReleaseAll();

private:
    struct Finger {
        int id;
        Vec2 position;
    };

    void PutDown(const std::string& name, Vec2 position);
    void MoveTo(const std::string& name, Vec2 position);

    /// By the name of what each is on.
    std::map<std::string, Finger> _fingers;
    Ref<Joystick> _joystick;
    int _ignoredFrames = 0;
    int _nextId = 0;
};

}  // namespace drive
