/*
 * Shrinks a button while it is held, lets it spring back afterwards and raises the click. The
 * pointer handlers share one held flag and one tween; each change kills the running tween and
 * starts from the scale shown at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kShrinkSeconds = 0.06f;
constexpr float kRegrowSeconds = 0.18f;

struct AnyButton {
    Event<Button&> eventPressed;
};

}  // namespace

Event<Button&>& Button::EventAnyPressed() {
    return Global<AnyButton>().eventPressed;
}

void Button::OnPointerDown(const PointerEvent&) {
    _held = true;
    ShowPressed(true);
    if (audible) EventAnyPressed().RaiseGuarded(*this);
}

void Button::OnPointerUp(const PointerEvent&) {
    _held = false;
    ShowPressed(false);
}

void Button::OnPointerEnter(const PointerEvent&) {
    // Only a pointer that went down here shrinks it again on coming back.
    if (_held) ShowPressed(true);
}

void Button::OnPointerExit(const PointerEvent&) {
    if (_held) ShowPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) eventClick.Raise();
}

void Button::ShowPressed(bool pressed) {
    _tween.Kill();
    _tween = pressed ? tween::Field(rect, &RectTransform::drawScale, kPressedScale, kShrinkSeconds)
                     : tween::Field(rect, &RectTransform::drawScale, 1, kRegrowSeconds).SetEase(Ease::OutBack);
    // Real time keeps the feedback independent of how fast game time runs.
    _tween.SetRealTime();
}

}  // namespace engine
