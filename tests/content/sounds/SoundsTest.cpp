/*
 * Renders each registered sound and checks its length, peak, loudness and offset from zero. Music
 * is also tested as a loop, where the end must run smoothly into the start, while other sounds
 * must begin and end near silence.
 */
#include <numeric>

#include "content/sounds/Sounds.h"
#include "engine/core/Resources.h"
#include "support/TestApp.h"

namespace content {
namespace {

using namespace engine;

float Rms(std::span<const float> samples) {
    // The initial 0.0 makes the sum a double, so a long tune does not lose precision.
    return float(std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size()));
}

/// A click at the seam is a kink sharper than any in the few samples to either side of it.
void ExpectSeamless(const Samples& samples, int channels, int channel) {
    const int size = int(samples.size());
    // Wraps around the clip, so frame -1 is the last one. With 100 stereo samples, frame -1 of
    // channel 1 is (100 - 2 + 1) % 100 = 99.
    const auto at = [&](int frame) { return samples[(size + frame * channels + channel) % size]; };
    // The second difference: zero on a straight line, large at a sudden step.
    const auto kink = [&](int frame) { return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1)); };
    // The floor keeps rounding noise from failing a seam in near silence.
    float nearby = 0.001f;
    // Covers frames 1 to 19 and -2 to -20, leaving out -1 and 0, the two that touch the seam.
    for (int frame = 1; frame < 20; ++frame) nearby = std::max({nearby, kink(frame), kink(-1 - frame)});
    EXPECT_LE(std::max(kink(-1), kink(0)), 2 * nearby);
}

TEST(Sounds, AllAreAudibleUnclippedAndFreeOfClicks) {
    support::TestApp game;
    RegisterSounds();
    int tunes = 0;
    for (const std::string& name : Resources::Paths<Ostrel::AudioConfig>()) {
        SCOPED_TRACE(name);
        const auto config = Sound(name);
        const AudioClip& clip = *config->Clip;
        const Samples samples = clip.render();
        ASSERT_NEAR(double(samples.size()) / clip.channels, clip.length * kSampleRate, 1);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1; }));
        EXPECT_GT(Rms(samples) * config->VolumeScale, 0.015f);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.01);

        if (config->Type == Ostrel::AudioType::Music) {
            ++tunes;
            EXPECT_GT(clip.length, 25);
            EXPECT_NEAR(Rms(samples) * config->VolumeScale, 0.06f, 0.01f) << "the tunes are about equally loud";
            for (int channel = 0; channel < clip.channels; ++channel) ExpectSeamless(samples, clip.channels, channel);
        } else {
            EXPECT_NEAR(samples.front(), 0, 0.001f);
            EXPECT_NEAR(samples.back(), 0, 0.001f);
        }
    }
    // Catches a tune that is lost or registered as another type, which the loop alone would not
    // notice.
    EXPECT_EQ(tunes, 8);
}

}  // namespace
}  // namespace content
