/*
 * Turns a song's text notation into timed tones. `Compose` reads the chords first, because their
 * number, one to a bar, sets the length of the loop. `AddTrack` then repeats each track's bars
 * under those chords and appends a tone for every note or beat that sounds. Faulty text ends in
 * `Reject`, which throws.
 */
#include "engine/audio/Score.h"

#include <stdexcept>

namespace engine {
namespace {

// A letter's index is its degree in the scale: C is 0, B is 6, c is 7. Chords may use only the
// first seven.
constexpr std::string_view kLetters = "CDEFGABcdefgab";
constexpr int kScaleSteps = 7;
constexpr float kDrumSeconds = 0.09f;
constexpr float kSoftBeat = 0.5f;
/// A note is let go a little before the next, so that repeated notes are told apart.
constexpr float kHeldShare = 0.9f;

struct Step {
    char symbol;
    int octavesUp = 0;
};
using Bar = std::vector<Step>;

[[noreturn]] void Reject(std::string_view text, std::string_view reason) {
    throw std::invalid_argument(fmt::format("{} in \"{}\"", reason, text));
}

// Starting with one empty bar means that empty text is rejected too, as bar 1 with 0 steps. A '
// adds no step: it lifts the one before it, so c'' is one step, two octaves up.
std::vector<Bar> ParseBars(std::string_view notes) {
    std::vector<Bar> bars(1);
    for (const char symbol : notes) {
        if (symbol == '|') {
            bars.emplace_back();
        } else if (symbol == '\'' && !bars.back().empty()) {
            ++bars.back().back().octavesUp;
        } else {
            bars.back().push_back({symbol});
        }
    }
    for (size_t i = 0; i < bars.size(); ++i) {
        if (bars[i].empty() || bars[i].size() != bars[0].size()) {
            Reject(notes, fmt::format("bar {} has {} steps", i + 1, bars[i].size()));
        }
    }
    return bars;
}

/// Roots as steps of the scale from C. Those from G up are taken from below, which keeps the chords close together.
std::vector<int> ParseChords(std::string_view chords) {
    constexpr int kFirstFromBelow = 4;
    std::vector<int> roots;
    for (const char symbol : chords) {
        if (symbol == ' ') continue;
        const size_t root = kLetters.find(symbol);
        // `npos` is also beyond the scale, so this one test catches lower-case letters and unknown
        // characters alike.
        if (root >= kScaleSteps) Reject(chords, fmt::format("unknown chord '{}'", symbol));
        // G, at index 4, becomes 4 - 7 = -3, while F stays 3.
        roots.push_back(int(root) - (root >= kFirstFromBelow ? kScaleSteps : 0));
    }
    return roots;
}

/// The steps of the scale that a symbol sounds.
std::vector<int> DegreesOf(char symbol, int root, std::string_view notes) {
    // Every other step of the scale makes the triad: from A, which is -2, come -2, 0 and 2, or A,
    // C and E.
    if (symbol == '*') return {root, root + 2, root + 4};
    if (symbol >= '1' && symbol <= '9') return {root + symbol - '1'};
    const size_t letter = kLetters.find(symbol);
    if (letter == std::string_view::npos) Reject(notes, fmt::format("unknown note '{}'", symbol));
    return {int(letter)};
}

/// Above C, for a degree no more than an octave below it.
int Semitones(int degree) {
    constexpr std::array<int, kScaleSteps> kMajor{0, 2, 4, 5, 7, 9, 11};
    // Raising by an octave keeps `%` and `/` off negative numbers. Degree -3 becomes 4, which
    // gives 7 + 12 * (0 - 1) = -5 semitones, the G below C.
    const int raised = degree + kScaleSteps;
    return kMajor[raised % kScaleSteps] + 12 * (raised / kScaleSteps - 1);
}

float Hertz(int pitch) {
    return 440 * std::exp2(float(pitch - 69) / 12);
}

float SecondsAt(const Song& song, float bars) {
    const float beats = bars * float(song.beatsPerBar);
    const float withinBeat = beats - std::floor(beats);
    // The shift is nil on the beat and greatest at its half. With swing 0.2 at 120 beats per
    // minute, beat 2.5 moves to 2.6 and sounds at 1.3 seconds.
    return (beats + song.swing * std::min(withinBeat, 1 - withinBeat)) * 60 / song.beatsPerMinute;
}

void AddTrack(const Song& song, const std::vector<int>& roots, const Track& track, std::vector<Tone>& tones) {
    const std::vector<Bar> bars = ParseBars(track.notes);
    // Four chords can take a track of two bars but not one of three.
    if (roots.size() % bars.size() != 0) Reject(track.notes, "the bars do not come out even with the chords");
    const size_t perBar = bars[0].size();
    const size_t count = roots.size() * perBar;
    const auto stepAt = [&](size_t i) { return bars[i / perBar % bars.size()][i % perBar]; };
    const auto timeOf = [&](size_t i) { return SecondsAt(song, float(i) / float(perBar)); };

    for (size_t i = 0; i < count; ++i) {
        const auto [symbol, octavesUp] = stepAt(i);
        // A '-' that is reached here sounds nothing by itself; the note before it has already
        // counted it in its length.
        if (symbol == '.' || symbol == '-') continue;
        Tone tone{track.timbre, timeOf(i), kDrumSeconds, Hertz(track.pitch), track.gain, track.glide, track.pan};
        if (symbol == 'x' || symbol == 'o') {
            if (symbol == 'o') tone.gain *= kSoftBeat;
            tones.push_back(tone);
            continue;
        }
        // A held note may run over bar lines, keeping the chord of the bar it began in, but stops
        // at the end of the song.
        size_t end = i + 1;
        while (end < count && stepAt(end).symbol == '-') ++end;
        tone.seconds = (timeOf(end) - tone.start) * kHeldShare;
        for (const int degree : DegreesOf(symbol, roots[i / perBar], track.notes)) {
            tone.hertz = Hertz(track.pitch + song.key + Semitones(degree + octavesUp * kScaleSteps));
            tones.push_back(tone);
        }
    }
}

}  // namespace

Recipe Compose(const Song& song) {
    const std::vector<int> roots = ParseChords(song.chords);
    Recipe recipe{.loopSeconds = SecondsAt(song, float(roots.size()))};
    for (const Track& track : song.tracks) AddTrack(song, roots, track, recipe.tones);
    return recipe;
}

}  // namespace engine
