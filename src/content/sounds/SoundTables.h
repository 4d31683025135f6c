#pragma once

#include <string>
#include <vector>

#include "engine/audio/Score.h"
#include "engine/math/Math.h"

namespace content {

struct Effect {
    std::string name;
    float volume;
    /// Metres from the camera: full volume within x, silent beyond y. Zero for a 2D sound.
    engine::Vec2 range;
    /// How far the pitch of each play may stray, as a fraction.
    float pitchSpread;
    engine::Recipe recipe;
};

struct Tune {
    std::string name;
    float volume;
    /// How loud its echo is.
    float echo;
    engine::Song song;
};

std::vector<Effect> Effects();
std::vector<Tune> Tunes();

}  // namespace content
