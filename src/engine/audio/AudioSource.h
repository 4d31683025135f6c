#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays clips from where its object is, in real time. It behaves the same with or without a sound device. Disabling
/// it stops everything it plays, and while it is disabled it starts nothing.
class AudioSource final : public Component {
public:
    /// One clip being played.
    struct Playback {
        uint64_t id;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
        bool oneShot;
        double startedAt;  ///< real time
    };

    /// Starts `clip` from its beginning; does nothing more than end the last `Play` when there is none.
    void Play();
    /// Plays `sound` once, over whatever else this source is playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

    // What an output reads.
    [[nodiscard]] const std::vector<Playback>& Playbacks() const { return _playbacks; }
    [[nodiscard]] bool Loops(const Playback& playback) const { return loop && !playback.oneShot; }
    [[nodiscard]] bool IsOver(const Playback& playback) const;
    /// How loud it is at that distance from the listener, 0 to 1.
    [[nodiscard]] float GainAt(float distance) const;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    /// Calls `Play` whenever it is enabled.
    bool playOnEnable = false;
    float volume = 1;
    bool mute = false;
    float pitch = 1;
    /// 0 is heard alike everywhere; 1 has a direction and fades with distance.
    float spatialBlend = 0;
    /// Metres: full volume within the first, silent beyond the second.
    float minDistance = 1;
    float maxDistance = 100;
    /// Heard even while `AudioSilence` is held.
    bool ignoreSilence = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Begin(std::shared_ptr<const AudioClip> sound, float volumeScale, bool oneShot);

    std::vector<Playback> _playbacks;
};

}  // namespace engine
