#pragma once

#include "Scripts/Logic/UI/Popup/CountdownPopup.h"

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
class PopupGoBack final : public CountdownPopup {
public:
    void Show() override;

    void BtnFreeCLick();
    void OnBtnNothanksClick();

    Ref<Button> btnNoThanks;
    /// The tower checkpoint to return to. Every showing in the tower takes it from the stored progress.
    int lastestLevel = 0;

private:
    void OnCreate() override;
    void OnHideCompleted() override;
    [[nodiscard]] Button& DeclineButton() const override { return *btnNoThanks; }
    void OnTimeUp() override { OnBtnNothanksClick(); }
    void GrantReturn();
};

}  // namespace Game
