#pragma once

#include "Scripts/Logic/UI/Popup/BasePopup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Game {

/// How the go-back popup reaches the tower. Any component of that scene may implement it.
class ITowerReturn {
public:
    virtual ~ITowerReturn() = default;
    /// Revives the player, unrotated, at the tower checkpoint of that index or the nearest that there is.
    virtual void ReturnToCheckpoint(int index) = 0;
};

/// After a death or a long fall, offers the way back to the highest checkpoint for an advert. Closing it, or letting
/// its time run out, declines.
class PopupGoBack final : public BasePopup {
public:
    void Show() override;
    void Hide() override;

    void BtnFreeCLick();
    void OnBtnNothanksClick();
    Task StartCountdown();
    /// Empties `imgFill`, from full, over that many seconds.
    void Cooldown(float seconds);

    /// Has a `CanvasGroup`, and appears a moment into each showing.
    Ref<Button> btnNoThanks;
    Ref<Button> btnFree;
    Ref<Image> imgFill;
    /// Optional.
    Ref<Label> countdownText;
    int countdownTime = 10;
    /// The tower checkpoint to return to. Every showing in the tower takes it from the stored progress.
    int lastestLevel = 0;

private:
    void OnCreate() override;
    void OnHideCompleted() override;
    void RevealDecline();
    void GrantReturn();

    TaskHandle _countdown;
    Tween _reveal;
    Tween _fill;
};

}  // namespace Game
