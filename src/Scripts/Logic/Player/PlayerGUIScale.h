#pragma once

#include "Scripts/Game.h"

namespace engine {
class Slider;
}  // namespace engine

namespace Game {

/// A slider whose knob grows with its value, with an arrow at each end to hint at a direction.
class PlayerGUIScale final : public Component {
public:
    /// For the template to bind to the slider.
    void Slider_OnValueChanged(float value);
    /// Switches the slider's object, not this component.
    void SetEnabled(bool enabled) const;
    void SetTutorial(bool isUp, bool isEnabled) const;
    void SetValue(float value) const;

    Ref<Slider> _slider;
    Ref<Transform> _sliderKnob;
    Ref<SceneObject> _objTutorialDown;
    Ref<SceneObject> _objTutorialUp;
    Event<float> eventValueChanged;
};

}  // namespace Game
