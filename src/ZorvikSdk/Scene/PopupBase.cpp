/*
 * Animates a popup's scale with at most one zoom at a time: starting a zoom stops the previous
 * one.
 */
#include "ZorvikSdk/Scene/PopupBase.h"

#include "engine/core/Time.h"

namespace Zorvik {

void PopupBase::Show() {
    if (_isShown && !restartOnShow) return;
    _isShown = true;
    // Scaled before `root` is activated, so the popup does not appear at its old size.
    SetScale(showStartScale);
    root->SetActive(true);
    StartZoom(showStartScale, 1, [this] { OnShown(); });
}

void PopupBase::Hide() {
    if (!std::exchange(_isShown, false)) return;
    // Starts from the current scale, so hiding during the show zoom does not jump.
    StartZoom(popup->transform.LocalScale().x, hideEndScale, [this] {
        OnHidden();
        root->SetActive(false);
    });
}

void PopupBase::ForceHideImmediate() {
    _animRoutine.Stop();
    _isShown = false;
    SetScale(hideEndScale);
    root->SetActive(false);
}

void PopupBase::StartZoom(float from, float to, std::function<void()> atEnd) {
    _animRoutine.Stop();
    _animRoutine = StartRoutine(Zoom(from, to, std::move(atEnd)));
}

Task PopupBase::Zoom(float from, float to, std::function<void()> atEnd) {
    for (float elapsed = 0; elapsed < animDuration;) {
        elapsed += useUnscaledTime ? Time::RealDelta() : Time::Delta();
        const float left = 1 - Clamp01(elapsed / animDuration);
        // Eases out: halfway through the time, 1 - 0.5 * 0.5 = 75% of the change is done.
        SetScale(Lerp(from, to, 1 - left * left));
        co_await NextFrame();
    }
    SetScale(to);
    atEnd();
}

}  // namespace Zorvik
