#pragma once

#include <cstdint>

#include "content/models/Creature.h"

namespace content::fish {

enum class Tail { Fork, Fan, Moon, Veil, Flukes };
enum class Crest { Round, Sail, Blade, Spines };

/// What sets a species apart; any number of them together.
enum Trait : uint32_t {
    kBands = 1 << 0,
    kDots = 1 << 1,
    kTeeth = 1 << 2,
    kPrickles = 1 << 3,
    kLure = 1 << 4,
    kSword = 1 << 5,
    kBeak = 1 << 6,
    kHammer = 1 << 7,
    kHorns = 1 << 8,
    /// Its markings shine.
    kLuminous = 1 << 9,
    /// The crest is repeated under the belly.
    kKeel = 1 << 10,
    kWideFins = 1 << 11,
};

struct Species {
    // As 0xRRGGBB.
    uint32_t back, belly, fins, markings;
    /// Half the body's width and height, for a fish of length 1.
    Vec2 girth;
    Tail tail;
    Crest crest;
    uint32_t traits = 0;
};

const Species& SpeciesOf(int level);
/// From nose to tail, in metres.
float LengthOf(int level);

/// A fish of length 1 about the origin, facing +z.
Creature Design(const Species& species);

}  // namespace content::fish
