/*
 * Plays one sound at a time on an audio source and goes back to the pool when done. `Play` sets
 * everything up through `Construct`, and the clip's end, a finished fade-out or a lost bind target
 * leads to `Stop`. A null `_config` marks an idle player, which `Stop` and `UpdateVolume` leave
 * alone.
 */
#include "framework/audio/AudioPlayer.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioPlayerPool.h"

namespace Ostrel {
namespace {

/// Apart from the shared generator, so that what is heard has no bearing on the game.
struct PitchGenerator : RandomGenerator {};

float DrawPitch(const AudioConfig& config) {
    if (!config.PitchVariation) return 1;
    return Global<PitchGenerator>().Range(config.PitchVariationRange.x, config.PitchVariationRange.y);
}

}  // namespace

void AudioPlayer::OnCreate() {
    _audioSource = object.Get<engine::AudioSource>();
    AudioManager::Register(*this);
}

void AudioPlayer::OnDestroy() {
    _tween.Kill();
    _tweenFade.Kill();
    AudioManager::Unregister(*this);
}

void AudioPlayer::LateTick() {
    // `_bind` tells a player that was never bound from one whose target is gone. Only the latter
    // stops, which also happens when `BindTo` is given no target.
    if (!_bind) return;
    if (_bindTarget) {
        transform.SetPosition(_bindTarget->Position());
    } else {
        Stop();
    }
}

void AudioPlayer::Play(std::shared_ptr<AudioConfig> config, bool isLoop) {
    if (!config) throw std::invalid_argument("config is null");
    Construct(std::move(config), isLoop);
    // A timer left from an earlier sound would otherwise cut off the new one.
    _tween.Kill();
    if (!isLoop) _tween = After(this, _config->Clip ? _config->Clip->length : 0, [this] { Stop(); });
    // Its last user may have left the source switched off.
    _audioSource->SetEnabled(true);
    _audioSource->Play();
}

void AudioPlayer::Construct(std::shared_ptr<AudioConfig> config, bool isLoop) {
    _config = std::move(config);
    _bindTarget = nullptr;
    _bind = false;
    // A fade-out leaves this at 0, which would silence the player's next sound.
    _volume = 1;

    engine::AudioSource& source = *_audioSource;
    source.clip = _config->Clip;
    source.loop = isLoop;
    source.minDistance = _config->Distance.x;
    source.maxDistance = _config->Distance.y;
    source.spatialBlend = _config->Is3D ? 1 : 0;
    source.pitch = DrawPitch(*_config);

    _playTime = static_cast<float>(Time::Now());
    UpdateVolume();
}

void AudioPlayer::Stop() {
    // Makes a second call harmless, so the player is not released to the pool twice.
    if (!_config) return;
    _tween.Kill();
    _tweenFade.Kill();
    _audioSource->Stop();
    _config = nullptr;
    AudioPlayerPool::Release(this);
}

void AudioPlayer::UpdateVolume() {
    if (!_config) return;
    const auto& channel = _config->Type == AudioType::Music ? AudioManager::VolumeMusic() : AudioManager::VolumeSound();
    // The factors multiply: a fade at 0.5, a scale of 0.8, a channel at 0.5 and a master of 1 give
    // 0.2. Any factor of 0 mutes the source.
    const float volume = _volume * _config->VolumeScale * channel.Value() * AudioManager::VolumeMaster().Value();
    _audioSource->mute = volume <= 0;
    _audioSource->volume = volume;
}

AudioPlayer& AudioPlayer::BindTo(Ref<Transform> target) {
    _bindTarget = target;
    _bind = true;
    return *this;
}

AudioPlayer& AudioPlayer::SetPosition(Vec3 position) {
    transform.SetPosition(position);
    return *this;
}

AudioPlayer& AudioPlayer::SetLocalPosition(Vec3 localPosition) {
    transform.SetLocalPosition(localPosition);
    return *this;
}

AudioPlayer& AudioPlayer::SetPitch(float pitch) {
    _audioSource->pitch = pitch;
    return *this;
}

AudioPlayer& AudioPlayer::FadeIn(float duration, Ease ease) {
    Fade(0, 1, duration, ease);
    return *this;
}

AudioPlayer& AudioPlayer::FadeOut(float duration, Ease ease) {
    // Starts from the present level, so a fade-out during a fade-in at 0.3 goes on from 0.3
    // without a jump.
    Fade(_volume, 0, duration, ease);
    _tweenFade.OnComplete(this, [this] { Stop(); });
    return *this;
}

void AudioPlayer::Fade(float from, float to, float duration, Ease ease) {
    const auto set = [this](float volume) {
        _volume = volume;
        UpdateVolume();
    };
    // Two fades running at once would both write `_volume`.
    _tweenFade.Kill();
    // The tween's first step is a frame away, and a fade-in must not begin with a frame at full volume.
    set(from);
    _tweenFade = tween::Value(this, from, to, duration, set).SetEase(ease);
}

}  // namespace Ostrel
