#pragma once

#include "Scripts/Game.h"
#include "engine/ui/Pointer.h"

namespace Game {

/// Relays the presses on its element as plain events.
class UIPointerClick final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override { eventDown.Raise(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { eventUp.Raise(); }

    template <class Control>
    void Listen(Control* control, void (Control::*onDown)(), void (Control::*onUp)()) {
        eventDown.Add(control, onDown);
        eventUp.Add(control, onUp);
    }

    Event<> eventDown;
    Event<> eventUp;
};

}  // namespace Game
