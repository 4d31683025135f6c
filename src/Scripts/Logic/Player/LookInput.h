#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/UI/UIPointerDrag.h"
#include "engine/platform/Screen.h"

namespace Game {

/// Holds the latest look drag until the camera takes it. A field of the control that listens.
class LookInput {
public:
    void Listen(Owner control, UIPointerDrag& area) {
        area.eventDrag.Add(control, [this](const PointerEvent& event) { UILook_EventDrag(event); });
        area.eventDragEnd.Add(control, [this](const PointerEvent&) { UILook_EventDragEnd(); });
    }
    void UILook_EventDrag(const PointerEvent& event) { _inches = event.delta / Screen::Current().Dpi(); }
    void UILook_EventDragEnd() { _inches = Vec2(0); }
    /// The drag in inches times `sensitivity`, once; zero until the next.
    Vec3 Take(float sensitivity) { return {std::exchange(_inches, Vec2(0)) * sensitivity, 0}; }
    [[nodiscard]] Vec2 Pending() const { return _inches; }

private:
    Vec2 _inches{0};
};

}  // namespace Game
