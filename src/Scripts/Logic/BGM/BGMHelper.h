#pragma once

#include "Scripts/Logic/BGM/PlaySound.h"

namespace Game {

/// The one piece of music, which plays on across scenes.
class BGMHelper {
public:
    /// Leaves the music alone when it is the same clip; none stops it.
    static void Play(const SoundRef& config);
    static void SetVolume(float volume);
    static void Stop();

private:
    SoundLoop _asBGM;
};

/// Gives a scene its music.
class BGMStarter final : public Component {
public:
    SoundRef _bgm;

private:
    void OnStart() override { BGMHelper::Play(_bgm); }
};

}  // namespace Game
