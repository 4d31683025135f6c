#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Shrinks while it is held and reports a click. It needs a graphic on its object or below to be touched.
class Button final : public Widget, public PointerHandler {
public:
    /// Raised when any audible button goes down: the place for the click sound.
    static Event<Button&>& EventAnyPressed();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> eventClick;
    /// When false it is greyed, and no handler on its object is pressed.
    bool interactable = true;
    bool audible = true;

private:
    void ShowPressed(bool pressed);

    bool _held = false;
    Tween _tween;
};

}  // namespace engine
