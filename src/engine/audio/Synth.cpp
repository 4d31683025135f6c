/*
 * Builds clips out of sine tones and filtered noise. `Synthesise` works out only the length and
 * stores the recipe in the clip's `render` function. When that is called, `Render` makes each tone
 * in mono, mixes it into interleaved channels, adds the echo and scales the result. Scaling comes
 * last, so that overlapping tones and echoes count towards the peak.
 */
#include "engine/audio/Synth.h"

#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr double kSampleSeconds = 1.0 / kSampleRate;
constexpr int kEchoRepeats = 3;

size_t FrameAt(float seconds) {
    return static_cast<size_t>(std::lround(double(seconds) * kSampleRate));
}

float Sine(double turns) {
    // Whole turns are dropped while still in double precision. A float near 26400 turns, a minute
    // of 440 Hz, would resolve only about 0.002 of a turn.
    return std::sin(2 * kPi * static_cast<float>(turns - static_cast<int64_t>(turns)));
}

/// Rises smoothly from 0 to 1 over `span` seconds.
float Ramp(float time, float span) {
    // The first test also covers a span of 0, for which `smoothstep` is undefined.
    return time >= span ? 1 : glm::smoothstep(0.0f, span, time);
}

/// White noise through a state-variable band-pass filter, about as loud whatever the band.
class NoiseBand {
public:
    NoiseBand(float focus, uint64_t seed) : _damping(1 / focus), _random(seed) {}

    // `hertz` must be above 0, since `tuning` is a divisor below. It is capped because the tangent
    // grows without bound towards half the sample rate.
    float Next(float hertz) {
        constexpr float kHighest = 0.4f * kSampleRate;
        const float tuning = std::tan(kPi * std::min(hertz, kHighest) / kSampleRate);
        const float band = (_band + tuning * (_random.Range(-1.0f, 1.0f) - _low)) / (1 + tuning * (tuning + _damping));
        _band = 2 * band - _band;
        _low += 2 * tuning * band;
        // The band's power grows with `tuning / _damping`, so the root of the inverse evens out
        // the loudness.
        return band * std::sqrt(_damping / tuning) / 2;
    }

private:
    float _damping;
    RandomGenerator _random;
    float _band = 0;
    float _low = 0;
};

Samples RenderTone(const Tone& tone) {
    const Timbre& timbre = tone.timbre;
    const float length = tone.seconds + timbre.release;
    const size_t held = FrameAt(tone.seconds);
    // Multiplied in once per held frame, this comes to `glide` in all; the release then stays at
    // the final pitch.
    const double glideStep = std::pow(double(tone.glide), 1.0 / std::max<size_t>(held, 1));
    const double decayStep = std::exp(-timbre.decay * kSampleSeconds);
    const double mellowStep = std::exp(-timbre.mellowing * kSampleSeconds);

    std::optional<NoiseBand> noise;
    if (timbre.noiseFocus > 0) noise.emplace(timbre.noiseFocus, FrameAt(tone.start) + std::lround(tone.hertz));
    double hertz = tone.hertz;
    double level = tone.gain;
    // Radians become turns, the unit that `Sine` takes.
    double bend = timbre.brightness / (2 * kPi);
    double turns = 0;

    Samples samples(FrameAt(length));
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto time = static_cast<float>(i * kSampleSeconds);
        const double now = timbre.vibrato > 0 ? hertz * (1 + timbre.vibrato * Sine(time * timbre.vibratoHertz)) : hertz;
        const float wave = noise ? noise->Next(float(now)) : Sine(turns + bend * Sine(turns * timbre.ratio));
        samples[i] = wave * float(level) * Ramp(time, timbre.attack) * Ramp(length - time, timbre.release);
        // Adding up the phase, rather than multiplying time by frequency, keeps the wave unbroken
        // while glide and vibrato change the pitch.
        turns += now * kSampleSeconds;
        level *= decayStep;
        bend *= mellowStep;
        if (i < held) hertz *= glideStep;
    }
    return samples;
}

/// Adds `sound` to one channel of `mix`, going round at the end.
void Add(Samples& mix, size_t channels, size_t channel, size_t frame, const Samples& sound, float gain) {
    // `mix.size()` is a multiple of `channels`, so wrapping keeps the channel. In a stereo mix of
    // 8 samples, frame 5 of channel 1 lands at 11 % 8 = 3, which is frame 1 of the same channel.
    size_t at = (frame * channels + channel) % mix.size();
    for (const float sample : sound) {
        mix[at] += sample * gain;
        at += channels;
        if (at >= mix.size()) at = channel;
    }
}

void AddEcho(Samples& mix, size_t channels, const Recipe& recipe) {
    // Repeats are taken from this copy, so that they do not echo one another.
    const Samples dry = mix;
    float gain = 1;
    for (int repeat = 1; repeat <= kEchoRepeats; ++repeat) {
        gain *= recipe.echo;
        const size_t delay = repeat * FrameAt(recipe.echoSeconds) * channels;
        const size_t otherSide = repeat % channels;
        // In stereo, odd repeats flip the lowest bit of the index, which swaps left and right
        // within a frame; in mono `otherSide` is 0.
        for (size_t i = 0; i < dry.size(); ++i) mix[((i ^ otherSide) + delay) % mix.size()] += dry[i] * gain;
    }
}

void Normalise(Samples& mix) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    if (peak == 0) return;
    for (float& sample : mix) sample *= kClipPeak / peak;
}

float LengthOf(const Recipe& recipe) {
    if (recipe.loopSeconds > 0) return recipe.loopSeconds;
    float end = 0;
    for (const Tone& tone : recipe.tones) end = std::max(end, tone.start + tone.seconds + tone.timbre.release);
    return end + kEchoRepeats * recipe.echoSeconds;
}

Samples Render(const Recipe& recipe) {
    const size_t channels = recipe.stereo ? 2 : 1;
    // At least one frame, because the mixing takes remainders by the size.
    Samples mix(std::max<size_t>(FrameAt(LengthOf(recipe)), 1) * channels);
    for (const Tone& tone : recipe.tones) {
        const Samples sound = RenderTone(tone);
        for (size_t channel = 0; channel < channels; ++channel) {
            // Equal-power panning: the squares of both shares add up to 2. The centre gives 1 and
            // 1, hard right 0 and about 1.41. `pan` must stay within -1 to 1.
            const float share = recipe.stereo ? std::sqrt(1 + (channel == 0 ? -tone.pan : tone.pan)) : 1;
            Add(mix, channels, channel, FrameAt(tone.start), sound, share);
        }
    }
    if (recipe.echo > 0) AddEcho(mix, channels, recipe);
    Normalise(mix);
    return mix;
}

}  // namespace

std::shared_ptr<const AudioClip> Synthesise(Recipe recipe) {
    // The length is read before the recipe is moved from.
    AudioClip clip{.length = LengthOf(recipe), .channels = recipe.stereo ? 2 : 1};
    clip.render = [recipe = std::move(recipe)] { return Render(recipe); };
    return std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace engine
