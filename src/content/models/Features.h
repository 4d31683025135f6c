#pragma once

#include "content/models/Creature.h"

// The pieces that the cast's faces and bodies have in common.
namespace content {

inline constexpr Color kBlush = Color::Hex(0xFF9DB0);
/// Multiplies a skin's colour on undersides.
inline constexpr Color kShade = Color::Hex(0xC4BCD2);

/// An ellipsoid in the skin's colour, a little darker underneath.
Shape& AddOval(ModelBuilder& model, const Oval& oval);
/// A pair of big, blinking eyes; `centre` is the right one's. Leaves the builder on the head, in plain colours.
void AddEyes(Creature& creature, Vec3 centre, float radius, float outward = 8);
/// A curved line across the front of `face`, `width` degrees to either side, with its middle at `pitch`.
void AddSmile(ModelBuilder& model, const Oval& face, float pitch, float width, float thickness = 0.014f);
void AddCheeks(ModelBuilder& model, Shape& head, Vec3 direction, float degrees = 11);
/// Points along a smooth curve that is drawn towards, but not through, `pull`.
std::vector<Vec3> Arc(Vec3 from, Vec3 pull, Vec3 to, int steps = 4);

}  // namespace content
