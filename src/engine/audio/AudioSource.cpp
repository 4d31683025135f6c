/*
 * Keeps a list of the sounds a source has begun and works out from the real-time clock which are
 * over. Play replaces the main sound and leaves one-shots running. Finished entries stay listed
 * until the next sound begins, so IsPlaying tests each one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Soundscape.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::Play() {
    std::erase_if(_playbacks, [](const Playback& playback) { return !playback.oneShot; });
    Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale) {
    Begin(std::move(sound), volumeScale, true);
}

void AudioSource::Begin(std::shared_ptr<const AudioClip> sound, float volumeScale, bool oneShot) {
    if (!sound || !IsRunning()) return;
    std::erase_if(_playbacks, [this](const Playback& playback) { return IsOver(playback); });
    // The counter is shared by all sources, so no two playbacks have the same number.
    const uint64_t id = ++Global<Soundscape>().playbacksBegun;
    _playbacks.push_back({id, std::move(sound), volumeScale, oneShot, Time::RealNow()});
}

void AudioSource::Stop() {
    _playbacks.clear();
}

bool AudioSource::IsPlaying() const {
    return !std::ranges::all_of(_playbacks, [this](const Playback& playback) { return IsOver(playback); });
}

bool AudioSource::IsOver(const Playback& playback) const {
    // At pitch 2 a two-second clip is over after one second.
    return !Loops(playback) && (Time::RealNow() - playback.startedAt) * pitch >= playback.clip->length;
}

// With distances of 1 and 11, a listener at 6 has nearness 0.5 and so a quarter of the volume when
// fully spatial. The division is reached only when the maximum exceeds the minimum.
float AudioSource::GainAt(float distance) const {
    if (mute) return 0;
    float nearness = distance <= minDistance ? 1 : 0;
    if (distance > minDistance && distance < maxDistance) {
        nearness = (maxDistance - distance) / (maxDistance - minDistance);
    }
    // Squared, it drops quickly at first like a real sound, and yet reaches silence.
    return std::clamp(volume, 0.0f, 1.0f) * std::lerp(1.0f, nearness * nearness, std::clamp(spatialBlend, 0.0f, 1.0f));
}

void AudioSource::OnEnable() {
    Global<Soundscape>().sources.emplace_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(Global<Soundscape>().sources, this);
}

}  // namespace engine
