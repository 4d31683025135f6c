#pragma once

#include "Scripts/Game.h"
#include "framework/audio/AudioManager.h"

namespace Game {

using SoundRef = std::shared_ptr<AudioConfig>;

// For sounds that scene data may leave unset.
inline void PlaySound(const SoundRef& sound) {
    if (sound) AudioManager::Play(sound);
}
inline void PlaySoundAt(const SoundRef& sound, Vec3 position) {
    if (sound) AudioManager::Play(sound)->SetPosition(position);
}

/// A looping sound that its holder starts and stops. Stop it in the holder's `OnDestroy`: players outlive scenes.
class SoundLoop {
public:
    /// Ends the loop before it. Does no more for an unset sound.
    void Start(const SoundRef& sound) {
        Stop();
        _sound = sound;
        if (sound) _player = AudioManager::Play(sound, true);
        if (_player) _startedAt = _player->PlayTime();
    }
    void Stop() {
        if (const Ref<AudioPlayer> player = Playing()) player->Stop();
        _player = {};
    }
    /// None once the loop has ended, also when its pooled player has gone on to play for someone else.
    [[nodiscard]] Ref<AudioPlayer> Playing() const {
        return _player && _player->Config() == _sound && _player->PlayTime() == _startedAt ? _player : nullptr;
    }

private:
    SoundRef _sound;
    Ref<AudioPlayer> _player;
    float _startedAt = 0;
};

}  // namespace Game
