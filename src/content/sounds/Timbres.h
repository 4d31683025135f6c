/*
 * Defines the timbres as constants that the sound tables refer to by name. Each one sets only the
 * fields that matter to it, and the rest keep the defaults of Timbre. Changing a value here alters
 * every sound that uses the timbre. The fields must be named in the order in which Timbre declares
 * them.
 */
#pragma once

#include "engine/audio/Synth.h"

/// The instruments and noises from which every sound and tune is made.
namespace content::timbres {

using engine::Timbre;

// Struck and plucked.
inline constexpr Timbre kMarimba{.ratio = 3, .brightness = 1.3f, .mellowing = 22, .decay = 5, .release = 0.18f};
inline constexpr Timbre kKalimba{.ratio = 5, .brightness = 0.9f, .mellowing = 14, .decay = 3.5f, .release = 0.35f};
// Mellows far more slowly than the marimba, 4 against 22, and has a longer release, so its notes
// ring on.
inline constexpr Timbre kBell{.ratio = 4, .brightness = 0.9f, .mellowing = 4, .decay = 3, .release = 0.4f};
inline constexpr Timbre kBanjo{.brightness = 3.2f, .mellowing = 6, .attack = 0.003f, .decay = 6, .release = 0.1f};
inline constexpr Timbre kHarp{.brightness = 1.3f, .mellowing = 7, .decay = 4, .release = 0.3f};
inline constexpr Timbre kKeys{.brightness = 1.1f, .mellowing = 3, .attack = 0.008f, .decay = 3, .release = 0.08f};
inline constexpr Timbre kBass{.brightness = 1.7f, .mellowing = 3, .attack = 0.008f, .decay = 2.5f};
// The ratio is not a whole number, unlike those of the marimba, kalimba and bell, which suits a
// clang better than a clear note.
inline constexpr Timbre kMetal{.ratio = 2.76f, .brightness = 1.2f, .mellowing = 10, .attack = 0.002f, .decay = 16};

// Held.
inline constexpr Timbre kPure{.attack = 0.01f, .decay = 3, .release = 0.06f};
inline constexpr Timbre kFlute{.brightness = 0.6f, .attack = 0.04f, .decay = 0.5f, .release = 0.1f, .vibrato = 0.005f};
inline constexpr Timbre kBrass{.brightness = 2.3f, .mellowing = 0.9f, .attack = 0.02f, .decay = 1, .vibrato = 0.003f};
inline constexpr Timbre kReed{.ratio = 2, .brightness = 1.1f, .mellowing = 2, .attack = 0.015f, .decay = 2};
inline constexpr Timbre kChip{.ratio = 2, .brightness = 1.6f, .mellowing = 1, .decay = 2, .vibrato = 0.003f};
// By far the slowest attack here: a note much shorter than 0.35 seconds ends before it has swelled
// to full strength.
inline constexpr Timbre kPad{.brightness = 0.8f, .attack = 0.35f, .decay = 0.2f, .release = 0.5f, .vibrato = 0.002f};

// Cartoon voices.
inline constexpr Timbre kSpring{.brightness = 1, .decay = 6, .vibrato = 0.12f, .vibratoHertz = 22};
inline constexpr Timbre kHonk{.brightness = 3.6f, .mellowing = 2, .attack = 0.015f, .decay = 3};
// The vibrato is deep and runs 14 times a second, which gives the tremble of an animal's voice.
inline constexpr Timbre kBleat{.brightness = 2.2f, .attack = 0.02f, .decay = 3, .vibrato = 0.05f, .vibratoHertz = 14};
// At 31 times a second the vibrato is too fast to follow as a wobble and is heard as roughness.
inline constexpr Timbre kGrowl{
    .ratio = 0.5f, .brightness = 4, .attack = 0.06f, .release = 0.15f, .vibrato = 0.12f, .vibratoHertz = 31};
inline constexpr Timbre kBubble{.attack = 0.004f, .decay = 22, .release = 0.03f};

// Drums and noises.
inline constexpr Timbre kThump{.brightness = 0.8f, .mellowing = 30, .attack = 0.003f, .decay = 16, .release = 0.08f};
inline constexpr Timbre kWood{.ratio = 1.6f, .brightness = 1, .mellowing = 70, .attack = 0.002f, .decay = 50};
// From here on the timbres set a noise focus and no ratio or brightness. The pitch of a tone still
// counts: the effects use this one from 260 to 4500 hertz.
inline constexpr Timbre kSnare{.noiseFocus = 0.8f, .attack = 0.002f, .decay = 24, .release = 0.06f};
// The steepest decay of all, so it stays a click however long the tone is.
inline constexpr Timbre kTick{.noiseFocus = 2, .attack = 0.002f, .decay = 70, .release = 0.02f};
inline constexpr Timbre kShaker{.noiseFocus = 2, .attack = 0.015f, .decay = 40};
// Swells in slowly for a noise. A very short tone is nearly all attack, such as the 0.09 seconds
// of Slap.
inline constexpr Timbre kWhoosh{.noiseFocus = 2.5f, .attack = 0.08f, .decay = 2, .release = 0.12f};
inline constexpr Timbre kCrash{.noiseFocus = 1.2f, .attack = 0.004f, .decay = 6, .release = 0.2f};

}  // namespace content::timbres
