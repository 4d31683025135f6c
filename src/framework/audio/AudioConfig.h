#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace Ostrel {

/// Which of the two volumes a sound obeys.
enum class AudioType { Sound = 0, Music = 1 };

/// A sound as the game plays it. Shared as `std::shared_ptr<AudioConfig>`, from `Resources` by name.
struct AudioConfig {
    std::shared_ptr<const engine::AudioClip> Clip;
    AudioType Type = AudioType::Sound;
    float VolumeScale = 1;
    bool Is3D = false;
    /// Metres: full volume within x, silent beyond y.
    engine::Vec2 Distance{1, 10};
    /// Each play draws its pitch from x to y of the range.
    bool PitchVariation = false;
    engine::Vec2 PitchVariationRange{1, 1};
};

}  // namespace Ostrel
