#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioConfig.h"
#include "framework/core/MonoBase.h"

namespace Ostrel {

/// A pooled player of one sound. Whoever started it may use it only until it stops: then it plays for someone else.
class AudioPlayer final : public MonoBase {
public:
    /// A sound that does not loop stops after its clip's length in game time, whatever its pitch.
    void Play(std::shared_ptr<AudioConfig> config, bool isLoop = false);
    /// Returns it to the pool; does nothing when it is idle.
    void Stop();
    void UpdateVolume();

    /// Follows `target`, and stops when that is gone.
    AudioPlayer& BindTo(Ref<Transform> target);
    AudioPlayer& SetPosition(Vec3 position);
    AudioPlayer& SetLocalPosition(Vec3 localPosition);
    AudioPlayer& SetPitch(float pitch);
    AudioPlayer& FadeIn(float duration, Ease ease = Ease::InSine);
    /// Stops at the end of the fade.
    AudioPlayer& FadeOut(float duration, Ease ease = Ease::InSine);

    /// Null while idle.
    [[nodiscard]] const std::shared_ptr<AudioConfig>& Config() const { return _config; }
    /// Disabling it silences the sound, and enabling it starts the sound afresh.
    [[nodiscard]] engine::AudioSource& AudioSource() const { return *_audioSource; }
    /// The game time of the last `Play`.
    [[nodiscard]] float PlayTime() const { return _playTime; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LateTick() override;

    void Construct(std::shared_ptr<AudioConfig> config, bool isLoop);
    void Fade(float from, float to, float duration, Ease ease);

    std::shared_ptr<AudioConfig> _config;
    Ref<engine::AudioSource> _audioSource;
    Tween _tween;
    Tween _tweenFade;
    bool _bind = false;
    Ref<Transform> _bindTarget;
    float _volume = 1;
    float _playTime = 0;
};

}  // namespace Ostrel
