#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The character of a sound: a sine whose phase a second sine bends, or a band of noise, under an envelope.
struct Timbre {
    /// Above 0 the sound is noise around the tone's frequency; the higher, the narrower the band.
    float noiseFocus = 0;
    /// Of the bending sine's frequency to the tone's: 1 is brassy, 2 hollow, and fractions ring like metal.
    float ratio = 1;
    float brightness = 0;   ///< how far the phase is bent, in radians; 0 is a pure sine
    float mellowing = 0;    ///< how fast the brightness dies away, per second
    float attack = 0.005f;  ///< seconds
    float decay = 0;        ///< how fast the loudness dies away, per second
    float release = 0.04f;  ///< seconds, after the tone's own
    float vibrato = 0;      ///< as a fraction of the frequency
    float vibratoHertz = 5.5f;
};

/// One note or noise. It rises from silence and returns to it, so it cannot click.
struct Tone {
    Timbre timbre;
    float start = 0;
    float seconds = 0;
    float hertz = 440;
    float gain = 1;
    float glide = 1;  ///< the frequency is multiplied by this over `seconds`
    float pan = 0;    ///< -1 left to 1 right
};

/// All that it takes to make a clip.
struct Recipe {
    std::vector<Tone> tones;
    /// Above 0 the clip is a loop of this length: whatever rings on past its end is heard at its beginning.
    float loopSeconds = 0;
    bool stereo = false;
    /// How loud a repeat is that follows after `echoSeconds`, from the other side.
    float echo = 0;
    float echoSeconds = 0;
};

/// Every synthesised clip is scaled to peak here.
inline constexpr float kClipPeak = 0.9f;

/// Costs next to nothing until the clip is rendered.
std::shared_ptr<const AudioClip> Synthesise(Recipe recipe);

}  // namespace engine
