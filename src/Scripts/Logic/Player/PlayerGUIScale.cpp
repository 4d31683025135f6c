/*
 * Passes the slider's changes on to listeners while resizing the knob, and lets other code set the
 * value or show one hint arrow at a time.
 */
#include "Scripts/Logic/Player/PlayerGUIScale.h"

#include "engine/ui/Slider.h"

namespace Game {

void PlayerGUIScale::Slider_OnValueChanged(float value) {
    constexpr float kSmallestKnob = 0.5f;
    // Uses the normalised value, so the slider's range does not matter: halfway gives a scale of
    // 0.75.
    _sliderKnob->SetLocalScale(Vec3(Lerp(kSmallestKnob, 1.0f, Clamp01(_slider->NormalizedValue()))));
    eventValueChanged.Raise(value);
}

void PlayerGUIScale::SetEnabled(bool enabled) const {
    _slider->object.SetActive(enabled);
}

void PlayerGUIScale::SetTutorial(bool isUp, bool isEnabled) const {
    _objTutorialDown->SetActive(isEnabled && !isUp);
    _objTutorialUp->SetActive(isEnabled && isUp);
}

void PlayerGUIScale::SetValue(float value) const {
    _slider->SetValue(value);
}

}  // namespace Game
