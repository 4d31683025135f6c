/*
 * Matches OpenAL sources to the playbacks of the enabled audio sources. `Update` has `Follow` move
 * each playback's position on by real time and open a channel only when it is loud enough and its
 * buffer is ready. `DropEnded` then lets go of voices not followed in this frame, so it has to run
 * after the loop. Channels given up wait in `_fading` until they have been turned down. `Update`
 * belongs once in a frame, as each call adds the frame's time.
 */
#include "engine/audio/Voices.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSilence.h"
#include "engine/audio/Soundscape.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kFaintestGain = 0.001f;
/// The device smooths a change of gain but not a stop, so a channel is turned down this long before it is stopped.
constexpr double kFadeSeconds = 0.08;
/// Of a sound that is straight to one side: the other ear still hears some of it.
constexpr float kWidestPan = 0.6f;

Vec3 OffsetFromListener(const AudioSource& source) {
    // The listener enabled last is the one that hears; without any, sounds are heard from the
    // world's origin.
    const auto& listeners = Global<Soundscape>().listeners;
    if (listeners.empty()) return source.transform.Position();
    const Transform& ears = listeners.back()->transform;
    return ears.DirectionToLocal(source.transform.Position() - ears.Position());
}

/// 0 when the device has no channel left.
ALuint OpenChannel(ALuint buffer, double position) {
    ALuint channel = 0;
    alGenSources(1, &channel);
    if (channel == 0) return 0;
    alSourcei(channel, AL_BUFFER, ALint(buffer));
    alSourcef(channel, AL_SEC_OFFSET, float(position));
    // `GainAt` has already accounted for distance, so the device must not fade the sound again.
    alSourcef(channel, AL_ROLLOFF_FACTOR, 0);
    alSourcei(channel, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return channel;
}

void Pan(ALuint channel, const AudioSource& source, Vec3 offset) {
    // The lower limit on the divisor draws near sounds to the middle and avoids dividing by 0. An
    // offset of (3, 0, 4) gives 3 / 5 = 0.6, and so a pan of 0.36 when fully spatial.
    const float side = offset.x / std::max({Length(offset), source.minDistance, 1.0f});
    const float pan = side * Clamp01(source.spatialBlend) * kWidestPan;
    alSource3f(channel, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

}  // namespace

Voices::~Voices() {
    for (const auto& [id, voice] : _voices) {
        if (voice.channel != 0) alDeleteSources(1, &voice.channel);
    }
    for (const Fading& fading : _fading) alDeleteSources(1, &fading.channel);
}

void Voices::Update() {
    const bool silenced = AudioSilence::IsHeld();
    for (const Ref<AudioSource>& source : Global<Soundscape>().sources) {
        if (!source->IsPlaying()) continue;
        const Vec3 offset = OffsetFromListener(*source);
        // Silenced playbacks are still followed at gain 0, so their positions run on and they come
        // back where they would have been.
        const float gain = silenced && !source->ignoreSilence ? 0 : source->GainAt(Length(offset));
        for (const AudioSource::Playback& playback : source->Playbacks()) {
            if (!source->IsOver(playback)) Follow(*source, playback, gain * playback.volumeScale, offset);
        }
    }
    DropEnded();
    _buffers.FreeIdle();
}

void Voices::Follow(const AudioSource& source, const AudioSource::Playback& playback, float gain, Vec3 offset) {
    Voice& voice = _voices[playback.id];
    voice.seenInFrame = Time::FrameCount();
    // `advancing` is still the last frame's answer here, so a new voice starts at 0 and a waiting
    // one does not skip ahead.
    if (voice.advancing) voice.position += Time::RealDelta() * source.pitch;
    const bool audible = gain >= kFaintestGain;
    // An inaudible playback does not ask for its buffer, so it neither starts a render nor keeps
    // the buffer from being freed.
    const ALuint buffer = audible ? _buffers.Use(playback.clip) : 0;
    // A sound that is waiting for its samples stands still, so that its beginning is not lost.
    voice.advancing = !audible || buffer != 0;
    if (buffer == 0) return FadeOut(voice);

    const bool starting = voice.channel == 0;
    // The position counts on through loops: 7.5 seconds into a 3-second clip starts at 1.5.
    if (starting) voice.channel = OpenChannel(buffer, std::fmod(voice.position, playback.clip->length));
    // With no channel to be had, the position still advances and the next frame tries again.
    if (voice.channel == 0) return;
    alSourcef(voice.channel, AL_GAIN, gain);
    alSourcef(voice.channel, AL_PITCH, source.pitch);
    alSourcei(voice.channel, AL_LOOPING, source.Loops(playback));
    Pan(voice.channel, source, offset);
    // Played last, so that the first samples already have the right gain, pitch and direction.
    if (starting) alSourcePlay(voice.channel);
}

void Voices::FadeOut(Voice& voice) {
    if (voice.channel == 0) return;
    alSourcef(voice.channel, AL_GAIN, 0);
    // The exchange hands the channel over, so that it is deleted once only. If the sound is heard
    // again meanwhile, it gets a new channel.
    _fading.push_back({std::exchange(voice.channel, 0), Time::RealNow() + kFadeSeconds});
}

void Voices::DropEnded() {
    for (auto& [id, voice] : _voices) {
        if (voice.seenInFrame != Time::FrameCount()) FadeOut(voice);
    }
    // Erased only after fading, since a voice's channel number would otherwise be lost while still
    // playing.
    std::erase_if(_voices, [](const auto& item) { return item.second.seenInFrame != Time::FrameCount(); });
    std::erase_if(_fading, [](const Fading& fading) {
        if (Time::RealNow() < fading.until) return false;
        alDeleteSources(1, &fading.channel);
        return true;
    });
}

}  // namespace engine
