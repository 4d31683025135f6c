/*
 * Draws the farm's floors, blocks and checkpoint islands out of hay, planks and tubs. The shape of
 * a slab decides what it becomes, and its serial decides the paint, the shade and the random
 * detail. Since the random numbers are seeded with the serial, a slab looks the same each time it
 * is drawn.
 */
#include "content/modes/goose/Farm.h"

#include "content/course/Scenery.h"
#include "content/modes/goose/FarmProps.h"

namespace content {
namespace {

using namespace farm;
using namespace palette;

/// Planks across the way, on a painted frame.
void DrawBoardwalk(ModelBuilder& model, const Slab& slab, int serial) {
    constexpr float kPlank = 0.7f, kDepth = 0.16f, kCrack = 0.05f;
    const Color frame = PaintworkOf(serial).roof;
    // The frame fills the slab from the underside of the planks to its bottom, so a slab must be
    // thicker than the 0.16 of a plank.
    model
        .Box(kDown * (slab.thickness + kDepth) / 2.0f,
             {slab.size.x - 0.1f, slab.thickness - kDepth, slab.size.y - 0.04f}, frame.Shaded(0.8f), 0.08f)
        .Sides(4);
    // Planks are stretched or squeezed to fit the length: 5 / 0.7 is 7.14, so 7 planks with a
    // pitch of 0.714.
    const int planks = std::max(1, static_cast<int>(std::round(slab.size.y / kPlank)));
    const float pitch = slab.size.y / static_cast<float>(planks);
    RandomGenerator random(serial);
    for (int i = 0; i < planks; ++i) {
        const float z = pitch * (static_cast<float>(i) + 0.5f) - slab.size.y / 2;
        const Vec3 size{slab.size.x + random.Range(0.0f, 0.16f), kDepth, pitch - kCrack};
        model.Box({0, -kDepth / 2, z}, size, Lerp(kWood, Color::Hex(0xF0C58A), random.Range(0.2f, 1.0f)), 0);
    }
}

/// The lid of a big tub.
void DrawTub(ModelBuilder& model, const Slab& slab, int serial) {
    const float radius = slab.size.x / 2;
    model.Cylinder(kDown * slab.thickness, radius, slab.thickness, kDarkWood, 0.1f).Gradient(kWood).Sides(18);
    model.Cylinder(kDown * slab.thickness * 0.6f, radius + 0.04f, 0.16f, PaintworkOf(serial).roof).Sides(18);
    // Each disc rises slightly above the one before, so that no two tops share a plane and
    // flicker.
    model.Cylinder(kZero, radius - 0.22f, 0.015f, Color::Hex(0xF0C58A)).Sides(18);
    model.Cylinder(kZero, radius * 0.55f, 0.025f, Color::Hex(0xE2AF72)).Sides(14).Fine();
}

}  // namespace

void Farm::Floor(ModelBuilder& model, const Slab& slab, int serial) const {
    constexpr float kLargestBale = 3.45f;
    if (slab.round) return DrawTub(model, slab, serial);
    // Square slabs up to 3.45 wide become a bale. A 3 by 4 slab or a square of 4 gets planks.
    if (slab.size.x != slab.size.y || slab.size.x > kLargestBale) return DrawBoardwalk(model, slab, serial);
    Bale(model, kDown * slab.thickness / 2.0f, {slab.size.x, slab.thickness, slab.size.y}, serial);
}

void Farm::Block(ModelBuilder& model, Vec3 size, int serial) const {
    constexpr float kBaleHeight = 1.15f;
    // Layers are evened out to fill the height: 3 / 1.15 is 2.6, so 3 bales of 1 each. Even a very
    // low block gets one.
    const int layers = std::max(1, static_cast<int>(std::round(size.y / kBaleHeight)));
    const float height = size.y / static_cast<float>(layers);
    for (int i = 0; i < layers; ++i) {
        Bale(model, kUp * height * (static_cast<float>(i) + 0.5f), {size.x, height, size.z}, serial + i);
    }
}

void Farm::CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const {
    constexpr float kTurf = 0.3f, kRim = 1.2f;
    const Color paint = PaintworkOf(index).roof;
    model.Cylinder(kDown * kTurf, radius, kTurf, kGrass.Shaded(0.85f), 0.12f).Gradient(kGrass).Sides(24);
    model
        .Lathe(kZero, {{0, -2.6f}, {radius * 0.6f, -2.1f}, {radius * 0.97f, -kRim}, {radius * 0.97f, -kTurf}},
               kDarkWood)
        .Gradient(kWood)
        .Sides(24);
    model.Cylinder(kDown * 0.9f, radius + 0.03f, 0.3f, paint).Sides(24);

    using Prop = void (*)(ModelBuilder&);
    constexpr Prop kProps[] = {Scarecrow, Pumpkin, Sunflower, Sheep, Sunflower, Pumpkin, Sunflower};
    // Moves on only when a prop is placed, so a bearing skipped for the entry doesn't use one up.
    // Starting at the index gives successive checkpoints a different first prop.
    int next = index;
    for (const float bearing : {88.0f, -88.0f, 112.0f, -112.0f, 140.0f, -140.0f}) {
        const Vec3 direction = Euler(0, bearing, 0) * kForward;
        if (Angle(direction, entry) < 40) continue;
        InTurn(kProps, next++)(model.At(direction * (radius - 0.55f), LookRotation(-direction), 0.9f));
    }
    // The props leave the placement where they were drawn, so it is reset here.
    model.At();
}

}  // namespace content
