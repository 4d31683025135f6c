/*
 * Runs the countdown beside a revival offer and remembers whether the advert was earned, until
 * `View_OnCloseEnd` reports it.
 */
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Revive.h"

#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/UI/Popup/BasePopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Game {

void TowerOfHell_Revive_Countdown::OnStart() {
    const auto seconds = static_cast<float>(_duration);
    const auto show = [this, seconds](float shareLeft) {
        // Rounds up, so of 5 seconds a share of 0.5 shows 3, and 0 appears only at the end.
        _txtCountdown->text = std::to_string(static_cast<int>(std::ceil(shareLeft * seconds)));
        _imgCountdown->fillAmount = shareLeft;
    };
    // Shows the full count at once, since the tween first waits for `_delay`.
    show(1);
    _tween = tween::Value(this, 1.0f, 0.0f, seconds, show).SetEase(Ease::Linear).SetDelay(_delay).SetRealTime();
}

void TowerOfHell_Revive::OnStart() {
    _view = object.Get<BasePopup>();
    _countdown = object.Get<TowerOfHell_Revive_Countdown>();
    _btnRevive->eventClick.Add(this, &TowerOfHell_Revive::OfferAdvert);
    _btnCancel->eventClick.Add(this, &TowerOfHell_Revive::Cancel);
}

void TowerOfHell_Revive::OfferAdvert() {
    _countdown->Stop();
    // A reward once earned is kept, even if a later advert is not.
    AdsHelper::ShowRewarded({this, [this](bool earned) { _isRevive |= earned; }}, AdsPlacement::Unset);
}

}  // namespace Game
