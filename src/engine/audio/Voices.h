#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBuffers.h"
#include "engine/math/Math.h"

namespace engine {

/// Keeps the sound device in step with the sources. A playback holds one of the device's channels only while it can be
/// heard, so a distant crowd costs nothing. It must not outlive the device's context.
class Voices {
public:
    Voices() = default;
    Voices(const Voices&) = delete;
    Voices& operator=(const Voices&) = delete;
    ~Voices();

    void Update();

private:
    struct Voice {
        unsigned channel = 0;  ///< 0 while it cannot be heard
        double position = 0;   ///< seconds into the clip, counted on through the loops
        bool advancing = false;
        uint64_t seenInFrame = 0;
    };
    struct Fading {
        unsigned channel;
        double until;
    };

    /// `offset` is where the source is, as the listener sees it.
    void Follow(const AudioSource& source, const AudioSource::Playback& playback, float gain, Vec3 offset);
    void FadeOut(Voice& voice);
    void DropEnded();

    ClipBuffers _buffers;
    std::map<uint64_t, Voice> _voices;
    std::vector<Fading> _fading;
};

}  // namespace engine
