/*
 * Draws the forest's props from a few low-sided shapes each, standing on the builder's current
 * origin, so that callers place, turn and scale them with ModelBuilder::At. The colours of leaves
 * and trunks vary by a serial number, not by chance.
 */
#include "content/modes/deer/ForestProps.h"

#include "content/course/Theme.h"

namespace content::forest {

using namespace palette;

Color Leaves(int serial) {
    return InTurn(kLeaves, serial);
}

void Fir(ModelBuilder& model) {
    model.Cone(kZero, 0.22f, 1, kBark, 0.18f).Sides(4).Fine();
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        // The tiers start at 0.6, 1.55 and 2.5 and are 1.7 high, so each reaches into the next and
        // hides its base.
        model.Cone(kUp * (0.6f + tier * 0.95f), 1.25f - tier * 0.3f, 1.7f, kFir.Shaded(0.7f)).Gradient(kFir).Sides(7);
    }
}

void Maple(ModelBuilder& model, Color leaves) {
    model.Cone(kZero, 0.22f, 1.6f, kBark, 0.14f).Sides(4).Fine();
    model.Ellipsoid(kUp * 2.2f, {1.3f, 1.35f, 1.3f}, leaves.Shaded(0.75f)).Gradient(leaves).Sides(9).Glow(0.15f);
}

void Toadstool(ModelBuilder& model) {
    model.Cone(kZero, 0.14f, 0.42f, kCream, 0.1f).Sides(6);
    Shape& cap = model.Ellipsoid(kUp * 0.44f, {0.38f, 0.22f, 0.38f}, Color::Hex(0xC9485B)).Sides(9);
    model.Spot(cap, {0.7f, 0.8f, 0}, {14, 14}, kWhite).Sides(5).Around(4).Fine();
}

void Pumpkin(ModelBuilder& model) {
    model.Ellipsoid({0.16f, 0.3f, 0}, {0.27f, 0.32f, 0.24f}, kOrange).Sides(6).Around(5);
    model.Cone(kUp * 0.55f, 0.07f, 0.22f, kFir, 0.04f).Sides(4).Fine();
}

void Trunk(ModelBuilder& model, float radius, float length, int serial) {
    model.Cylinder(kZero, radius, length, Lerp(kBark, kEarth, serial % 2 == 0 ? 0.45f : 0.2f)).Sides(10);
    // The core is narrower but sticks out by 0.02 at both ends, where it shows as pale cut wood
    // within a ring of bark.
    model.Cylinder(kDown * 0.02f, radius * 0.82f, length + 0.04f, kTimber).Sides(10);
}

}  // namespace content::forest
