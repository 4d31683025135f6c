#pragma once

#include "Scripts/Game.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Game {

/// Fills `ring`, if there is one, and empties it evenly over that many seconds. `running` is replaced.
inline void EmptyRing(const Ref<Image>& ring, Tween& running, float seconds) {
    if (!ring) return;
    ring->fillAmount = 1;
    running.Kill();
    running = tween::Field(*ring, &Image::fillAmount, 0, seconds).SetEase(Ease::Linear);
}

}  // namespace Game
