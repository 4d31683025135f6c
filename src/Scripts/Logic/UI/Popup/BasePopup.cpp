/*
 * Opens and closes popups by animating them, and keeps one shared record of which are open and
 * which wait. Switching the object on leads through `OnEnable` to `Show`; `Hide` plays the closing
 * and only then switches the object off, which takes the popup off the open list. The order of
 * that list decides which popup covers which. A waiting popup is opened from the late tween phase,
 * once the open list is empty.
 */
#include "Scripts/Logic/UI/Popup/BasePopup.h"

#include <limits>

#include "engine/core/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Game {
namespace {

/// Of the time that opening takes.
constexpr float kClosingShare = 0.8f;

/// The popups whose objects are on, in the order they opened, and those waiting for all of them to close.
class PopupLayer final : public Object {
public:
    PopupLayer() { App::Current().On(Phase::LateTweens).Add(this, &PopupLayer::OpenTheNextWaiting); }

    std::vector<Ref<BasePopup>> open;
    std::vector<Ref<BasePopup>> waiting;

private:
    void OpenTheNextWaiting() {
        // Destroyed popups are dropped first, or a dead entry would keep the others waiting.
        std::erase_if(open, [](const Ref<BasePopup>& popup) { return !popup; });
        std::erase_if(waiting, [](const Ref<BasePopup>& popup) { return !popup; });
        if (!open.empty() || waiting.empty()) return;
        // A copy, because the erase below destroys the element at the front.
        const Ref<BasePopup> next = waiting.front();
        waiting.erase(waiting.begin());
        next->object.SetActive(true);
    }
};

bool Holds(const std::vector<Ref<BasePopup>>& popups, const BasePopup* popup) {
    return std::find(popups.begin(), popups.end(), popup) != popups.end();
}

}  // namespace

void BasePopup::OpenWhenClear() {
    PopupLayer& layer = Global<PopupLayer>();
    if (Holds(layer.open, this)) return;
    if (layer.open.empty()) return object.SetActive(true);
    if (!Holds(layer.waiting, this)) layer.waiting.emplace_back(this);
}

bool BasePopup::IsCovered() const {
    const std::vector<Ref<BasePopup>>& open = Global<PopupLayer>().open;
    const auto self = std::find(open.begin(), open.end(), this);
    // Only live popups after this one count; dead entries can stay in the list until the next
    // pass.
    return self != open.end() &&
           std::any_of(std::next(self), open.end(), [](const Ref<BasePopup>& popup) { return popup; });
}

void BasePopup::OnEnable() {
    PopupLayer& layer = Global<PopupLayer>();
    // It may have been switched on directly while waiting, and must not be opened a second time
    // later.
    std::erase(layer.waiting, this);
    std::erase(layer.open, this);
    layer.open.emplace_back(this);
    // What opened last is drawn over the others.
    object.SetSiblingIndex(std::numeric_limits<size_t>::max());
    Show();
}

void BasePopup::OnDisable() {
    std::erase(Global<PopupLayer>().open, this);
}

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
    // Switching off runs `OnDisable` first, so `OnHideCompleted` finds the popup already off the
    // open list.
    currentTween.OnComplete(this, [this] {
        object.SetActive(false);
        OnHideCompleted();
    });
}

void BasePopup::BeginTransition(bool showing) {
    // Set as the transition starts, so a popup that is closing counts as hidden and takes no more
    // taps.
    isShowing = canvasGroup->blocksRaycasts = canvasGroup->interactable = showing;
    const float goal = showing ? 1 : 0;
    // With the default durations, closing fades for 0.2 s and scales for 0.32 s.
    const float share = showing ? 1 : kClosingShare;
    // The old transition has to stop, or both would drive the same alpha and scale.
    currentTween.Kill();
    currentTween = Sequence(this)
                       .Append(tween::Field(*canvasGroup, &CanvasGroup::alpha, goal, fadeDuration * share))
                       .Join(tween::Scale(content->transform, Vec3(goal), scaleDuration * share)
                                 .SetEase(showing ? Ease::OutBack : Ease::InBack));
}

}  // namespace Game
