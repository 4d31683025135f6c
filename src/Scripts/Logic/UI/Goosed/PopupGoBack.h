#pragma once

#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/UI/Popup/CountdownPopup.h"

namespace Game {

/// After a death or a long fall, offers the way back to the highest checkpoint for an advert. Closing it, or letting
/// its time run out, declines. What either answer does is the mode's `IWayBack`; the decline button says what
/// declining would do, for as long as the popup is shown.
class PopupGoBack final : public CountdownPopup {
public:
    /// What the decline button says for each outcome.
    static std::string_view CaptionOf(Decline outcome);

    void Show() override;

    void BtnFreeCLick();
    void OnBtnNothanksClick();

    Ref<Button> btnNoThanks;
    /// The text of `btnNoThanks`.
    Ref<Label> txtNoThanks;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnHideCompleted() override;
    [[nodiscard]] Button& DeclineButton() const override { return *btnNoThanks; }
    void OnTimeUp() override { OnBtnNothanksClick(); }
    void GrantReturn();
    void SayWhatDeclineDoes();
};

}  // namespace Game
