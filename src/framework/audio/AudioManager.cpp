/*
 * Keeps the list of players and the three volumes in one global object. `Play` takes a player from
 * the pool and hands it the config, while players enter and leave the list by themselves when
 * created and destroyed. A change of any volume makes every listed player work out its own
 * loudness again.
 */
#include "framework/audio/AudioManager.h"

#include <stdexcept>

#include "framework/audio/AudioPlayerPool.h"

namespace Ostrel {
namespace {

void Require(const std::shared_ptr<AudioConfig>& config) {
    if (!config) throw std::invalid_argument("config is null");
}

}  // namespace

LValue<float>& AudioManager::VolumeMaster() {
    return Global<AudioManager>()._volumeMaster;
}

LValue<float>& AudioManager::VolumeMusic() {
    return Global<AudioManager>()._volumeMusic;
}

LValue<float>& AudioManager::VolumeSound() {
    return Global<AudioManager>()._volumeSound;
}

Ref<AudioPlayer> AudioManager::Play(const std::shared_ptr<AudioConfig>& config, bool isLoop) {
    Require(config);
    const Ref<AudioPlayer> player = AudioPlayerPool::Get();
    player->Play(config, isLoop);
    return player;
}

// Takes its own copy of the pointer, since a player drops its config on stopping and the search
// still needs it.
void AudioManager::Stop(std::shared_ptr<AudioConfig> config, bool isAll) {
    Require(config);
    // Ends because a stopped player has no config and is not found again.
    while (const Ref<AudioPlayer> player = Find(config)) {
        player->Stop();
        if (!isAll) return;
    }
}

void AudioManager::StopAll() {
    for (const Ref<AudioPlayer>& player : Global<AudioManager>().s_players) player->Stop();
}

Ref<AudioPlayer> AudioManager::Find(const std::shared_ptr<AudioConfig>& config) {
    for (const Ref<AudioPlayer>& player : Global<AudioManager>().s_players) {
        // Idle players have a null config, so without the first test a null argument would match
        // one of them.
        if (config && player->Config() == config) return player;
    }
    return {};
}

void AudioManager::InitOnStartup() {
    // Uses the fields directly: the static getters would ask for the global object while it is
    // still being constructed.
    for (LValue<float>* volume : {&_volumeMaster, &_volumeMusic, &_volumeSound}) {
        volume->EventValueChanged.Add(this, &AudioManager::Volume_EventValueChanged);
    }
}

void AudioManager::Volume_EventValueChanged(float /*value*/) {
    for (const Ref<AudioPlayer>& player : s_players) player->UpdateVolume();
}

void AudioManager::Register(AudioPlayer& entity) {
    Global<AudioManager>().s_players.emplace_back(entity);
}

void AudioManager::Unregister(AudioPlayer& entity) {
    std::erase(Global<AudioManager>().s_players, &entity);
}

}  // namespace Ostrel
