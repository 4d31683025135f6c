#pragma once

#include "Scripts/Logic/UI/Popup/BasePopup.h"
#include "Scripts/Logic/UI/Popup/LateButton.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Game {

/// An offer that runs out: each showing counts a text and a ring down in game time, and holds back the button that
/// declines for a moment. The count waits while another popup covers it.
class CountdownPopup : public BasePopup {
public:
    void Show() override;
    void Hide() override;

    Task StartCountdown();
    /// Empties `imgFill`, from full, over that many seconds.
    void Cooldown(float seconds);

    Ref<Button> btnFree;
    Ref<Image> imgFill;
    /// Optional.
    Ref<Label> countdownText;
    float countdownTime = 10;

private:
    [[nodiscard]] virtual Button& DeclineButton() const = 0;
    /// Must hide the popup.
    virtual void OnTimeUp() = 0;
    /// Holds the ring while another popup covers this one, and says so.
    bool HeldUnderCover();

    LateButton _decline;
    TaskHandle _countdown;
    Tween _fill;
};

}  // namespace Game
