#pragma once

#include "Scripts/Logic/UI/Popup/CountdownPopup.h"

namespace Game {

/// Opens when the player has been eaten. An advert watched to its end keeps the level and the experience; closing,
/// an advert that pays nothing and the end of the countdown all lose them. Either way the fish is back at the start.
class PopupKeepFish final : public CountdownPopup {
public:
    void OnBtnCloseClick() override;
    void OnFreeClick();

private:
    void OnCreate() override;
    [[nodiscard]] Button& DeclineButton() const override { return *btnClose; }
    void OnTimeUp() override { OnBtnCloseClick(); }
};

}  // namespace Game
