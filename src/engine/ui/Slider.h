#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Picks a number by a touch along its rectangle: upwards when that is taller than wide, else to the right.
class Slider final : public Widget, public PointerHandler, public DragHandler {
public:
    [[nodiscard]] float Value() const { return _value; }
    /// 0 at `minValue`, 1 at `maxValue`.
    [[nodiscard]] float NormalizedValue() const { return InverseLerp(minValue, maxValue, _value); }
    /// Clamps, and raises `eventValueChanged` when that changes the value.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Event<float> eventValueChanged;
    float minValue = 0;
    float maxValue = 1;
    /// Both optional.
    Ref<Image> fill;
    Ref<RectTransform> knob;

private:
    void OnEnable() override;
    void Show();

    float _value = 0;
};

}  // namespace engine
