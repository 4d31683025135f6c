/*
 * Turns a touch into a value: `OnDrag` finds the fraction along the longer side, and `SetValue`
 * clamps, redraws and then notifies, so listeners find the picture up to date.
 */
#include "engine/ui/Slider.h"

namespace engine {
namespace {

int LongAxis(Vec2 size) {
    return size.y > size.x ? 1 : 0;
}

}  // namespace

void Slider::SetValue(float value) {
    // Not `std::clamp`, which is undefined when the limits are crossed; here `minValue` wins.
    const float before = std::exchange(_value, std::max(minValue, std::min(value, maxValue)));
    Show();
    if (_value != before) eventValueChanged.Raise(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect area = rect.LocalRect();
    const int axis = LongAxis(area.Size());
    const float along = InverseLerp(area.Min()[axis], area.Max()[axis], rect.ScreenToLocal(event.position)[axis]);
    SetValue(Lerp(minValue, maxValue, along));
}

void Slider::OnEnable() {
    _value = std::max(minValue, std::min(_value, maxValue));
    Show();
}

void Slider::Show() {
    if (fill) fill->fillAmount = NormalizedValue();
    if (!knob) return;
    Vec2 anchor(0.5f);
    anchor[LongAxis(rect.Size())] = NormalizedValue();
    // Equal anchors move the knob without stretching it: a quarter along a wide slider they are
    // (0.25, 0.5).
    knob->anchorMin = knob->anchorMax = anchor;
}

}  // namespace engine
