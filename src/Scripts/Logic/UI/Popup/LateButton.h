#pragma once

#include "Scripts/Game.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Game {

/// Holds back the close button of an offer for a moment. A field of the popup.
class LateButton {
public:
    /// Hides `button`, and after `delay` of real time fades it in over `fade`.
    void Reveal(Button& button, float delay, float fade) {
        Conceal(button);
        _tween = AfterRealTime(button, delay, [this, &button, fade] {
            auto& group = button.object.GetOrAdd<CanvasGroup>();
            group.alpha = 0;
            button.object.SetActive(true);
            _tween = tween::Field(group, &CanvasGroup::alpha, 1, fade);
        });
    }
    void Conceal(Button& button) {
        _tween.Kill();
        button.object.SetActive(false);
    }

private:
    Tween _tween;
};

}  // namespace Game
