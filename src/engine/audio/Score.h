#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {

/// What one instrument plays. `notes` has one character to a step, and `|` between bars, all of as many steps:
///
///     C D E F G A B  c d e f g a b   two octaves of the major scale; a ' after a note lifts it by one more
///     1 to 9                         that step of the scale, counting the root of the bar's chord as 1
///     *                              the bar's chord
///     x o                            a loud and a soft drum beat, at the pitch of C whatever the song's key
///     - .                            the last note goes on; a rest
struct Track {
    Timbre timbre;
    int pitch = 60;  ///< of C, in semitones; 69 is 440 Hz
    float gain = 1;
    std::string_view notes;
    float pan = 0;
    float glide = 1;
};

struct Song {
    float beatsPerMinute = 120;
    int beatsPerBar = 4;
    int key = 0;  ///< semitones by which everything is transposed
    /// How late the second half of each beat comes, as a fraction of that half.
    float swing = 0;
    /// The root of each bar's chord, C to B; the chord is that of the scale, so A is minor. Blanks are ignored.
    std::string_view chords = "C";
    /// Each repeats to the end of the chords, which it must reach with its last bar.
    std::vector<Track> tracks;
};

/// The song's tones, as a loop. Throws `std::invalid_argument`, quoting the text, when the notation is faulty.
Recipe Compose(const Song& song);

}  // namespace engine
