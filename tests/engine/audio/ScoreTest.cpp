/*
 * Checks that written notation becomes tones with the right start and pitch, and that a rendered
 * loop joins up without a break.
 */
#include <gmock/gmock.h>

#include "engine/audio/Score.h"

namespace engine {
namespace {

auto Note(float start, float hertz) {
    using testing::Field, testing::FloatNear;
    return AllOf(Field(&Tone::start, FloatNear(start, 1e-4f)), Field(&Tone::hertz, FloatNear(hertz, 0.1f)));
}

TEST(Score, PlacesNotesByKeyChordAndSwing) {
    // Two chords give two bars of 2 s. Four steps to a bar are 0.5 s each, and swing delays every
    // second one by half a step: 0.5 becomes 0.75 and 1.5 becomes 1.75. The second track's single
    // bar repeats and follows the chord.
    const Recipe recipe = Compose({.beatsPerMinute = 60,
                                   .beatsPerBar = 2,
                                   .key = 12,
                                   .swing = 0.5f,
                                   .chords = "C A",
                                   .tracks = {{.notes = "Aa'.C|--.x"}, {.notes = "3"}}});
    EXPECT_FLOAT_EQ(recipe.loopSeconds, 4);
    ASSERT_THAT(recipe.tones, testing::ElementsAre(Note(0, 880), Note(0.75f, 3520), Note(1.75f, 523.25f),
                                                   Note(3.75f, 261.63f), Note(0, 659.26f), Note(2, 523.25f)));
    EXPECT_NEAR(recipe.tones[2].seconds, 1.2f, 0.1f) << "held across the bar line";
}

TEST(Score, RejectsFaultyNotation) {
    for (const char* notes : {"", "CD|E", "C|H", "'C", "C|D|E"}) {
        EXPECT_THROW(Compose({.chords = "CG", .tracks = {{.notes = notes}}}), std::invalid_argument) << notes;
    }
    EXPECT_THROW(Compose({.chords = "Cx"}), std::invalid_argument);
}

TEST(Synth, ALoopCarriesAToneRoundItsEndInTune) {
    // The tone runs from 0.75 to 1.35 s, so its last 0.35 s wrap to the start, where it is already
    // 0.25 s old. At 0.5 s nothing sounds.
    const Samples samples = Synthesise({.tones = {{.start = 0.75f, .seconds = 0.6f}}, .loopSeconds = 1})->render();
    ASSERT_EQ(samples.size(), size_t(kSampleRate));
    for (size_t i = 0; i < 1000; ++i) {
        const double sinceStart = 0.25 + double(i) / kSampleRate;
        ASSERT_NEAR(samples[i], kClipPeak * std::sin(2 * M_PI * 440 * sinceStart), 1e-3) << i;
    }
    EXPECT_EQ(samples[kSampleRate / 2], 0);
}

}  // namespace
}  // namespace engine
