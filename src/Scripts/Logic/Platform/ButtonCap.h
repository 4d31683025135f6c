#pragma once

#include "Scripts/Game.h"
#include "engine/tween/Tween.h"

namespace Game {

/// Moves a button's cap evenly to a local height.
inline Tween MoveCap(Transform& cap, float height, float seconds) {
    return tween::LocalMove(cap, Flat(cap.LocalPosition()) + kUp * height, seconds).SetEase(Ease::Linear);
}

}  // namespace Game
