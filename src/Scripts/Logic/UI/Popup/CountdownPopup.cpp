/*
 * Counts an offer down second by second and calls `OnTimeUp` at zero. `Show` restarts the count,
 * the ring and the delay of the decline button together; `Hide` stops the count, so an offer
 * already answered does not also run out.
 */
#include "Scripts/Logic/UI/Popup/CountdownPopup.h"

#include "Scripts/Logic/UI/EmptyRing.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace Game {

void CountdownPopup::Show() {
    constexpr float kDeclineDelay = 1.5f, kDeclineFade = 0.5f;
    BasePopup::Show();
    _decline.Reveal(DeclineButton(), kDeclineDelay, kDeclineFade);
    // A repeated `Show` must not leave two counts running, each ending in `OnTimeUp`.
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
        // The tolerance keeps a rounding remainder from costing one more frame.
        for (double second = 1; second > Time::kTolerance;) {
            co_await NextFrame();
            if (!HeldUnderCover()) second -= Time::Delta();
        }
    }
    if (countdownText) countdownText->text = "0";
    OnTimeUp();
}

bool CountdownPopup::HeldUnderCover() {
    // Time under another popup does not count: the offer runs out only in the player's sight.
    const bool covered = IsCovered();
    if (_fill.IsActive()) covered ? _fill.Pause() : _fill.Play();
    return covered;
}

void CountdownPopup::Cooldown(float seconds) {
    EmptyRing(imgFill, _fill, seconds);
}

}  // namespace Game
