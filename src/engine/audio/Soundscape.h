#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioListener;
class AudioSource;

/// The `Global` through which an output finds what there is to hear.
struct Soundscape {
    // The enabled ones, in the order of enabling.
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;

    std::vector<Owner> silencers;
    uint64_t playbacksBegun = 0;
};

}  // namespace engine
