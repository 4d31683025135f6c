/*
 * Keeps a shared list of holders; silence lasts while at least one is alive.
 */
#include "engine/audio/AudioSilence.h"

#include "engine/audio/Soundscape.h"
#include "engine/core/Global.h"

namespace engine::AudioSilence {

void Hold(Owner holder) {
    // Dropping an earlier entry first means that holding twice needs only one release.
    Release(holder);
    Global<Soundscape>().silencers.push_back(holder);
}

void Release(Owner holder) {
    std::erase_if(Global<Soundscape>().silencers,
                  [&](const Owner& other) { return other == holder || !other.Alive(); });
}

bool IsHeld() {
    return std::ranges::any_of(Global<Soundscape>().silencers, &Owner::Alive);
}

}  // namespace engine::AudioSilence
