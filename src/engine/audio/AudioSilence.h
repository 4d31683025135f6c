#pragma once

#include "engine/core/Object.h"

/// Silences the game, as under an advert. Sources play on unheard, but for those that set `ignoreSilence`.
namespace engine::AudioSilence {

/// Lasts for as long as `holder` exists or until it calls `Release`.
void Hold(Owner holder);
void Release(Owner holder);
bool IsHeld();

}  // namespace engine::AudioSilence
