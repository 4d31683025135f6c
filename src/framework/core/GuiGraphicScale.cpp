#include "framework/core/GuiGraphicScale.h"

namespace Ostrel {

void GuiGraphicScale::OnCreate() {
    if (!_target) _target = transform;
}

void GuiGraphicScale::OnDisable() {
    _tween.Restart().Kill();
    _tween = {};
    _isDown = false;
}

void GuiGraphicScale::OnPointerDown(const PointerEvent&) {
    _isDown = true;
    ScaleTween().PlayForward();
}

void GuiGraphicScale::OnPointerUp(const PointerEvent&) {
    _isDown = false;
    if (IsRunning()) ScaleTween().PlayBackwards();
}

void GuiGraphicScale::OnPointerEnter(const PointerEvent&) {
    if (_isDown) _tween.PlayForward();
}

void GuiGraphicScale::OnPointerExit(const PointerEvent&) {
    if (_isDown) _tween.PlayBackwards();
}

const Tween& GuiGraphicScale::ScaleTween() {
    if (_tween.IsActive()) return _tween;
    _tween = tween::Value(this, _scaleStart, _scaleEnd, _scaleDuration, [this](Vec3 scale) {
        if (_target) _target->SetLocalScale(scale);
    });
    _tween.SetEase(_scaleEase).SetAutoKill(false).SetRealTime().Restart().Pause();
    return _tween;
}

}  // namespace Ostrel
