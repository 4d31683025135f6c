#pragma once

#include <memory>
#include <vector>

#include "engine/core/Global.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/core/LValue.h"

namespace Ostrel {

/// Plays sounds and music with no component in the scene: `AudioManager::Play(config)->SetPosition(where)`.
class AudioManager final : public Object {
public:
    // Each starts at 1, is not clamped, and reaches every player as soon as it is written.
    static LValue<float>& VolumeMaster();
    static LValue<float>& VolumeMusic();
    static LValue<float>& VolumeSound();

    /// Throws `std::invalid_argument` when `config` is null, as does `Stop`.
    static Ref<AudioPlayer> Play(const std::shared_ptr<AudioConfig>& config, bool isLoop = false);
    /// Stops the oldest player of `config`, or all of them.
    static void Stop(std::shared_ptr<AudioConfig> config, bool isAll = false);
    static void StopAll();
    /// The oldest player of `config`, or none.
    static Ref<AudioPlayer> Find(const std::shared_ptr<AudioConfig>& config);

private:
    friend class AudioPlayer;
    friend class engine::GlobalStore;

    AudioManager() { InitOnStartup(); }
    void InitOnStartup();
    void Volume_EventValueChanged(float value);
    static void Register(AudioPlayer& entity);
    static void Unregister(AudioPlayer& entity);

    LValue<float> _volumeMaster{1};
    LValue<float> _volumeMusic{1};
    LValue<float> _volumeSound{1};
    /// Idle or not, in the order of their making.
    std::vector<Ref<AudioPlayer>> s_players;
};

}  // namespace Ostrel
