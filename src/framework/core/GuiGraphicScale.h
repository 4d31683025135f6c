#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "framework/core/Framework.h"

namespace Ostrel {

/// Shrinks its target while a finger holds the element, and grows it back when the finger lifts or slides off.
class GuiGraphicScale final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// The component's own transform when none is set.
    Ref<Transform> _target;
    Vec3 _scaleStart = kOne;
    Vec3 _scaleEnd{0.9f, 0.9f, 1};
    float _scaleDuration = 0.1f;
    Ease _scaleEase = Ease::Linear;

private:
    void OnCreate() override;
    void OnDisable() override;
    const Tween& ScaleTween();

    bool _isDown = false;
    Tween _tween;
};

}  // namespace Ostrel
