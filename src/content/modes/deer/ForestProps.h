#pragma once

#include "content/Content.h"
#include "engine/modelling/ModelBuilder.h"

// What grows in the autumn forest. Each prop stands on the origin of the builder's frame.
namespace content::forest {

inline constexpr Color kBark = Color::Hex(0x7A4B2E);
inline constexpr Color kTimber = Color::Hex(0xF0CB8E);
inline constexpr Color kTurf = Color::Hex(0xB4C94A);
inline constexpr Color kRock = Color::Hex(0xC9A58C);
inline constexpr Color kWetRock = Color::Hex(0x7C6A7C);
inline constexpr Color kFir = Color::Hex(0x2F8F62);
inline constexpr Color kFoam = Color::Hex(0xE4F8FF);
inline constexpr Color kLeaves[] = {Color::Hex(0xFF9E2C), Color::Hex(0xFFD040), Color::Hex(0xD9534A),
                                    Color::Hex(0xF5B433), Color::Hex(0xE8802F)};

Color Leaves(int serial);

void Fir(ModelBuilder& model);
/// A tree cheap enough for a wood.
void Maple(ModelBuilder& model, Color leaves);
void Toadstool(ModelBuilder& model);
void Pumpkin(ModelBuilder& model);
/// A length of timber with pale ends.
void Trunk(ModelBuilder& model, float radius, float length, int serial);

}  // namespace content::forest
