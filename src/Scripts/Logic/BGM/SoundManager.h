#pragma once

#include "Scripts/Game.h"
#include "engine/audio/AudioSource.h"

namespace Game {

/// Lets a scene's events start and stop plain audio sources.
class SoundManager final : public Component {
public:
    void PlayMusic(AudioSource& source) const { source.Play(); }
    void StopMusic(AudioSource& source) const { source.Stop(); }

    Ref<AudioSource> fly;
};

}  // namespace Game
