/*
 * Holds the look of each fish level in one table and works out how long a fish of that level is.
 * Levels count from 1 and index the table in order, so moving a row changes which level has that
 * look. The table's size comes from FishCharacterSkin::kLastIndex: more rows than that won't
 * compile, and fewer would leave zeroed entries at the end.
 */
#include "content/modes/fish/Species.h"

#include "Scripts/Logic/FishGrow/FishRenderer.h"

namespace content::fish {
namespace {

// Lengths at the first and last level, in metres. The levels between are derived from these two,
// so changing either one rescales the whole range.
constexpr float kSmallest = 1.0f;
constexpr float kLargest = 6.0f;

// clang-format off
constexpr std::array<Species, Game::FishCharacterSkin::kLastIndex> kSpecies{{
    {0xFF6F91, 0xFFF6E3, 0xFFD23F, 0xFFFFFF, {0.16f, 0.19f}, Tail::Fork,   Crest::Round},                                    // minnow
    {0x3FE0C0, 0xEFFFF6, 0xFF6FB5, 0xFFD23F, {0.16f, 0.18f}, Tail::Veil,   Crest::Round,  kDots},                            // guppy
    {0xFF9420, 0xFFE08A, 0xFFE9C4, 0xFFFFFF, {0.21f, 0.24f}, Tail::Veil,   Crest::Sail,   kWideFins},                        // goldfish
    {0xFF7A2B, 0xFFA552, 0x3A2A45, 0xFFFFFF, {0.17f, 0.22f}, Tail::Fan,    Crest::Round,  kBands},                           // clownfish
    {0x2F4FFF, 0x6FA4FF, 0xFFE03F, 0x1B1F5E, {0.14f, 0.26f}, Tail::Moon,   Crest::Round,  kKeel | kDots},                    // tang
    {0xFFE84A, 0xFFFFFF, 0xFFC21F, 0x2E2A4A, {0.13f, 0.29f}, Tail::Fan,    Crest::Round,  kKeel | kBands | kBeak},           // butterflyfish
    {0xA678FF, 0xEBDDFF, 0xFF8FD0, 0xFFF08A, {0.13f, 0.27f}, Tail::Veil,   Crest::Sail,   kKeel | kBands},                   // angelfish
    {0xF2B84B, 0xFFF6E3, 0xFF8A5B, 0x9A5E2C, {0.31f, 0.30f}, Tail::Fan,    Crest::Round,  kPrickles | kDots},                // pufferfish
    {0x22C98A, 0xB5F5FF, 0xC267FF, 0xFF8FC0, {0.17f, 0.22f}, Tail::Moon,   Crest::Round,  kBeak | kDots | kKeel},            // parrotfish
    {0xE0405E, 0xFFD9C9, 0xFFB08A, 0xFFF6E3, {0.18f, 0.21f}, Tail::Fan,    Crest::Spines, kBands | kWideFins},               // lionfish
    {0x5E8C7E, 0xFF6B5A, 0x39505E, 0xC9E8D8, {0.16f, 0.27f}, Tail::Fork,   Crest::Blade,  kTeeth | kDots},                   // piranha
    {0xFF7F8F, 0xFFEDE3, 0x5FA37A, 0xB03F5E, {0.15f, 0.18f}, Tail::Fork,   Crest::Blade,  kDots},                            // salmon
    {0xA9C94F, 0xF6FFE3, 0xFFD23F, 0x3F5E3A, {0.12f, 0.13f}, Tail::Fork,   Crest::Blade,  kTeeth | kBands},                  // barracuda
    {0x27409E, 0xEAF3FF, 0xFFD23F, 0xFFFFFF, {0.19f, 0.21f}, Tail::Moon,   Crest::Blade,  kKeel},                            // tuna
    {0x5A3A8C, 0x9A76C9, 0x38D6C4, 0x8AFFE8, {0.26f, 0.27f}, Tail::Fan,    Crest::Spines, kTeeth | kLure | kDots | kLuminous},  // anglerfish
    {0x3A5BD9, 0xF0F6FF, 0xB45CFF, 0x7FE3FF, {0.13f, 0.15f}, Tail::Moon,   Crest::Sail,   kSword | kBands},                  // swordfish
    {0xF59BC4, 0xFFF0F6, 0xE070A8, 0xFFFFFF, {0.16f, 0.17f}, Tail::Flukes, Crest::Blade,  kBeak},                            // dolphin
    {0xB89A72, 0xFFF6E3, 0x94744F, 0xFFFFFF, {0.15f, 0.15f}, Tail::Moon,   Crest::Blade,  kHammer | kTeeth},                 // hammerhead
    {0xF0A040, 0xFFF6E3, 0xC9742A, 0x4A3040, {0.16f, 0.17f}, Tail::Moon,   Crest::Blade,  kTeeth | kBands | kWideFins},      // tiger shark
    {0x7C8AA8, 0xFFFFFF, 0x5C6888, 0xFFFFFF, {0.18f, 0.19f}, Tail::Moon,   Crest::Blade,  kTeeth | kWideFins},               // great white
    {0x2A2A40, 0xFFFFFF, 0x2A2A40, 0xFFFFFF, {0.20f, 0.20f}, Tail::Flukes, Crest::Blade,  kTeeth | kDots | kWideFins},       // orca
    {0x8C2F4A, 0xF5D5C4, 0x4A1F3A, 0xFFB84A, {0.21f, 0.21f}, Tail::Moon,   Crest::Blade,  kTeeth | kBands | kWideFins | kKeel | kLuminous},  // megalodon
    {0x4A2A9E, 0x6FE8C0, 0xFF4F9A, 0x6FFFE0, {0.20f, 0.21f}, Tail::Veil,   Crest::Spines, kTeeth | kHorns | kDots | kLuminous | kWideFins | kPrickles},  // sea monster
}};
// clang-format on

}  // namespace

// The checked at() throws for level 0 or for one past the table instead of reading stray memory.
// The reference is to static data and stays valid for the whole run.
const Species& SpeciesOf(int level) {
    return kSpecies.at(level - 1);
}

float LengthOf(int level) {
    // Grows by a constant factor per level rather than a constant amount, so each step up looks
    // equally large. With 23 levels the factor is 6^(1/22), about 1.085: level 1 is 1 m, level 12
    // is about 2.45 m and level 23 is 6 m. The level isn't checked here, so one outside the table
    // simply continues the curve.
    return kSmallest * std::pow(kLargest / kSmallest, static_cast<float>(level - 1) / (kSpecies.size() - 1));
}

}  // namespace content::fish
