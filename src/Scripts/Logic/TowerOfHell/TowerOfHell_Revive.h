#pragma once

#include "Scripts/Game.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Game {

class BasePopup;

/// Counts a text and a ring down in real time, from when it starts.
class TowerOfHell_Revive_Countdown final : public Component {
public:
    void Stop() { _tween.Kill(); }

    Ref<Label> _txtCountdown;
    Ref<Image> _imgCountdown;
    float _delay = 0;
    int _duration = 0;
    Ref<BasePopup> _view;

private:
    void OnStart() override;

    Tween _tween;
};

/// The older tower flow's offer of a revival for an advert. It needs a `TowerOfHell_Revive_Countdown` on its object.
class TowerOfHell_Revive final : public Component {
public:
    /// For whoever closes the view to call afterwards.
    void View_OnCloseEnd() { eventRevive.Raise(_isRevive); }

    Ref<Button> _btnRevive;
    Ref<Button> _btnCancel;
    /// With whether the revival was earned.
    Event<bool> eventRevive;

private:
    void OnStart() override;
    void OfferAdvert();
    /// Closing is the view's business, and the countdown goes on.
    void Cancel() {}

    Ref<BasePopup> _view;
    Ref<TowerOfHell_Revive_Countdown> _countdown;
    bool _isRevive = false;
};

}  // namespace Game
