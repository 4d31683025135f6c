#pragma once

#include "content/modes/frog/Pond.h"

// What grows in the pond.
namespace content::pond {

Color Leaf(int serial);
Color Petals(int serial);

// Each has its top at the origin.
void LilyPad(ModelBuilder& model, float radius, int serial);
void Stump(ModelBuilder& model, float radius);
/// Lying along z.
void FallenLog(ModelBuilder& model, Vec3 top, float radius, float length, Color bark = Pond::kBark);

// Each stands on `base`.
void Lotus(ModelBuilder& model, Vec3 base, float size, Color petals);
void Toadstool(ModelBuilder& model, Vec3 base, float size, Color cap);

/// A clump that stands on the origin.
void Reeds(ModelBuilder& model, RandomGenerator& random);

}  // namespace content::pond
