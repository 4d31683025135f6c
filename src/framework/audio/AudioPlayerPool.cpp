#include "framework/audio/AudioPlayerPool.h"

namespace Ostrel {
namespace {

Ref<AudioPlayer> CreatePlayer() {
    SceneObject& object = SceneObject::Create("Ostrel.Audio.AudioPlayer");
    object.Add<AudioSource>().playOnEnable = true;
    object.KeepAcrossScenes();
    return object.Add<AudioPlayer>();
}

void SetActive(const Ref<AudioPlayer>& player, bool active) {
    if (player) player->object.SetActive(active);
}

}  // namespace

AudioPlayerPool::AudioPlayerPool()
    : s_pool({.create = CreatePlayer,
              .onGet = [](const Ref<AudioPlayer>& player) { SetActive(player, true); },
              .onRelease = [](const Ref<AudioPlayer>& player) { SetActive(player, false); },
              .collectionCheck = false,
              .defaultCapacity = 10,
              .maxSize = 10000}) {}

Ref<AudioPlayer> AudioPlayerPool::Get() {
    Ref<AudioPlayer> player;
    while (!player) player = Global<AudioPlayerPool>().s_pool.Get();
    return player;
}

void AudioPlayerPool::Release(Ref<AudioPlayer> audioScript) {
    Global<AudioPlayerPool>().s_pool.Release(audioScript);
}

}  // namespace Ostrel
