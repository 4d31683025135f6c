/*
 * Keeps the shared list of enabled listeners in the order they were enabled, with the newest last.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Soundscape.h"
#include "engine/core/Global.h"

namespace engine {

void AudioListener::OnEnable() {
    Global<Soundscape>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Global<Soundscape>().listeners, this);
}

}  // namespace engine
