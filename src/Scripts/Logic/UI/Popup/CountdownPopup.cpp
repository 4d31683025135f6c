#include "Scripts/Logic/UI/Popup/CountdownPopup.h"

#include "Scripts/Logic/UI/EmptyRing.h"
#include "engine/ui/Label.h"

namespace Game {

void CountdownPopup::Show() {
    constexpr float kDeclineDelay = 1.5f, kDeclineFade = 0.5f;
    BasePopup::Show();
    _decline.Reveal(DeclineButton(), kDeclineDelay, kDeclineFade);
    _countdown.Stop();
    _countdown = StartRoutine(StartCountdown());
    Cooldown(countdownTime);
}

void CountdownPopup::Hide() {
    BasePopup::Hide();
    _decline.Conceal(DeclineButton());
    _countdown.Stop();
}

Task CountdownPopup::StartCountdown() {
    for (auto left = static_cast<int>(std::ceil(countdownTime)); left > 0; --left) {
        if (countdownText) countdownText->text = std::to_string(left);
        co_await Seconds(1);
    }
    if (countdownText) countdownText->text = "0";
    OnTimeUp();
}

void CountdownPopup::Cooldown(float seconds) {
    EmptyRing(imgFill, _fill, seconds);
}

}  // namespace Game
