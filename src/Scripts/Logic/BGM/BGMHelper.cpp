/*
 * Plays music through one global SoundLoop, so a new clip ends the one before.
 */
#include "Scripts/Logic/BGM/BGMHelper.h"

#include "engine/audio/AudioSource.h"

namespace Game {

void BGMHelper::Play(const SoundRef& config) {
    SoundLoop& music = Global<BGMHelper>()._asBGM;
    const Ref<AudioPlayer> player = music.Playing();
    // Compares clips, not configs: another config with the same clip neither restarts the music
    // nor applies its own settings.
    if (config && player && player->Config()->Clip == config->Clip) return;
    music.Start(config);
}

void BGMHelper::SetVolume(float volume) {
    if (const Ref<AudioPlayer> player = Global<BGMHelper>()._asBGM.Playing()) player->AudioSource().volume = volume;
}

void BGMHelper::Stop() {
    Global<BGMHelper>()._asBGM.Stop();
}

}  // namespace Game
