#pragma once

#include "Scripts/Game.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Game {

/// A dialog that opens when its object is switched on, and switches it off again once it has closed. An override of a
/// hook, of `Show` or of `Hide` must call the base.
class BasePopup : public Component {
public:
    virtual void Show();
    virtual void Hide();
    virtual void OnBtnCloseClick() { Hide(); }
    virtual void Toggle() { isShowing ? Hide() : Show(); }

    /// Opens it now or, while another popup is open, once none is: for a panel that comes by itself, on a timer,
    /// rather than at the player's tap, so that it never lands on an offer that the player is answering.
    void OpenWhenClear();
    /// A popup opened after this one is open, and so drawn over it.
    [[nodiscard]] bool IsCovered() const;

    Ref<Button> btnClose;
    /// When unset, the one on this object.
    Ref<CanvasGroup> canvasGroup;
    /// The panel that scales in and out.
    Ref<RectTransform> content;
    // Seconds of game time, for opening; closing is quicker.
    float fadeDuration = 0.25f;
    float scaleDuration = 0.4f;
    bool isShowing = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { currentTween.Kill(); }
    virtual void OnShowCompleted() {}
    virtual void OnHideCompleted() {}

    Sequence currentTween;

private:
    void BeginTransition(bool showing);
};

}  // namespace Game
