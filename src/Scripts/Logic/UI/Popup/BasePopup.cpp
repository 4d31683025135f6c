#include "Scripts/Logic/UI/Popup/BasePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Game {
namespace {

/// Of the time that opening takes.
constexpr float kClosingShare = 0.8f;

}  // namespace

void BasePopup::OnCreate() {
    if (!canvasGroup) canvasGroup = object.Get<CanvasGroup>();
    if (btnClose) btnClose->eventClick.Add(this, [this] { OnBtnCloseClick(); });
}

void BasePopup::Show() {
    if (isShowing) return;
    canvasGroup->alpha = 0;
    content->transform.SetLocalScale(kZero);
    BeginTransition(true);
    currentTween.OnComplete(this, [this] { OnShowCompleted(); });
}

void BasePopup::Hide() {
    if (!isShowing) return;
    BeginTransition(false);
    currentTween.OnComplete(this, [this] {
        object.SetActive(false);
        OnHideCompleted();
    });
}

void BasePopup::BeginTransition(bool showing) {
    isShowing = canvasGroup->blocksRaycasts = canvasGroup->interactable = showing;
    const float goal = showing ? 1 : 0;
    const float share = showing ? 1 : kClosingShare;
    currentTween.Kill();
    currentTween = Sequence(this)
                       .Append(tween::Field(*canvasGroup, &CanvasGroup::alpha, goal, fadeDuration * share))
                       .Join(tween::Scale(content->transform, Vec3(goal), scaleDuration * share)
                                 .SetEase(showing ? Ease::OutBack : Ease::InBack));
}

}  // namespace Game
