#pragma once

#include "Scripts/Logic/UI/Popup/BasePopup.h"
#include "Scripts/Logic/UI/Popup/LateButton.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Game {

/// Opens when the player has been eaten. An advert watched to its end keeps the level and the experience; closing,
/// an advert that pays nothing and the end of the countdown all lose them. Either way the fish is back at the start.
class PopupKeepFish final : public BasePopup {
public:
    void Show() override;
    void Hide() override;
    void OnBtnCloseClick() override;
    void OnFreeClick();

    Ref<Button> btnFree;
    Ref<Image> imgFill;
    Ref<Label> countdownText;
    /// In game time.
    float countdownTime = 10;

private:
    void OnCreate() override;
    Task CountDown();

    LateButton _close;
    Tween _tw;
    TaskHandle _countdown;
};

}  // namespace Game
