/*
 * Gives the course its temple look by modelling floors, blocks and checkpoints into the builder
 * that it is handed. Floors and checkpoints have their upper surface at y = 0 and reach down from
 * there, ending in a column that fades into the dark, whereas a block stands on y = 0 and grows
 * upwards. Random shades are seeded from `serial`, so a piece looks the same each time it is built
 * with the same number. RegisterMonkeyPieces gathers the registration of the mode's own kinds of
 * piece.
 */
#include "content/modes/monkey/Temple.h"

#include "content/modes/Modes.h"
#include "content/modes/monkey/Ornaments.h"

namespace content {
namespace {

using namespace temple;

constexpr float kColumnDepth = 9;
constexpr Color kDeep = Color::Hex(0x14121F);
constexpr Color kPaving = Color::Hex(0xE2CFA2);
constexpr Color kJade = Color::Hex(0x45C2A0);
constexpr float kFloorGlow = 0.25f;

// `top` is where the column meets what it carries. The shaft starts at its dark foot, nine units
// below, and brightens upwards; the capital widens to one and a half times the radius over the
// last half unit.
void Column(ModelBuilder& model, Vec3 top, float radius) {
    model.Cylinder(top + kDown * kColumnDepth, radius, kColumnDepth, kDeep).Gradient(kStone.Shaded(0.8f)).Sides(8);
    model.Cone(top + kDown * 0.5f, radius, 0.5f, kStone.Shaded(0.7f), radius * 1.5f).Sides(8);
}

/// Flagstones over an area centred on the origin.
void Pave(ModelBuilder& model, Vec2 area, int serial) {
    constexpr float kTile = 1.5f, kJoint = 0.09f, kJadeShare = 0.1f;
    RandomGenerator random(serial);
    // Tiles are stretched to fill the area: 4 by 2.6 gives 3 by 2 tiles of 1.33 by 1.3. Tile 4 is
    // then column 1 of row 1, centred at (0, 0.65).
    const Vec2Int tiles = glm::max(Vec2Int(glm::round(area / kTile)), 1);
    const Vec2 tile = area / Vec2(tiles);
    for (int i = 0; i < tiles.x * tiles.y; ++i) {
        const Vec2 at = (Vec2(i % tiles.x, i / tiles.x) + 0.5f) * tile - area / 2.0f;
        const Color color = random.Value() < kJadeShare ? Lerp(kPaving, kJade, 0.5f) : kPaving;
        model
            .Box({at.x, 0, at.y}, {tile.x - kJoint, 0.04f, tile.y - kJoint}, color.Shaded(random.Range(0.82f, 1.0f)), 0)
            .Sides(4)
            .Glow(kFloorGlow);
    }
}

void Disc(ModelBuilder& model, float radius, float thickness) {
    const int sides = radius > 3 ? 24 : 16;
    model.Cylinder(kDown * thickness, radius, thickness, kStone.Shaded(0.6f), 0.14f).Gradient(kStone).Sides(sides);
    // The band is slightly wider than the stone, as two surfaces in the same place would flicker.
    model.Cylinder(kDown * 0.32f, radius + 0.02f, 0.1f, kJade).Sides(sides).Glow(0.8f);
    model.Cylinder(kDown * 0.01f, radius - 0.25f, 0.025f, kPaving).Sides(sides).Glow(kFloorGlow);
    Column(model, kDown * thickness, radius * 0.5f);
}

}  // namespace

void Temple::Floor(ModelBuilder& model, const Slab& slab, int serial) const {
    constexpr float kBorder = 0.4f;
    // A round slab takes its diameter from size.x alone and has no use for `serial`.
    if (slab.round) {
        Disc(model, slab.size.x / 2, slab.thickness);
        // The star is flattened and laid on its back, just above the paving, whose top is at
        // 0.015.
        model.Star(kUp * 0.02f, slab.size.x * 0.27f, kJade, 8).Scale({1, 1, 0.05f}).Turn(90, 0, 0).Glow(0.4f);
        return;
    }
    const Vec3 size(slab.size.x, slab.thickness, slab.size.y);
    model.Box(kDown * size.y / 2.0f, size, kStone.Shaded(0.6f), 0.12f).Gradient(kStone.Shaded(0.85f)).Sides(4);
    model.Box(kDown * 0.27f, {size.x + 0.04f, 0.1f, size.z + 0.04f}, kJade, 0).Sides(4).Glow(0.8f);
    Pave(model, slab.size - kBorder, serial);
    // Narrow slabs float without a column. Elsewhere the capital stays under the slab: a shorter
    // side of 3 gives a radius of 0.78 and a capital of 1.17, within the half width of 1.5. The
    // cap of 1.2 applies from about 4.6.
    if (const float shorter = std::min(size.x, size.z); shorter > 1.5f) {
        Column(model, kDown * size.y, std::min(shorter * 0.26f, 1.2f));
    }
}

void Temple::Block(ModelBuilder& model, Vec3 size, int serial) const {
    constexpr float kCourse = 1.3f;
    RandomGenerator random(serial);
    // Courses share the height evenly: 4 makes three of 1.33. Even a very low block gets one,
    // which also avoids a division by zero.
    const int courses = std::max(1, static_cast<int>(std::round(size.y / kCourse)));
    const Vec3 course(size.x, size.y / static_cast<float>(courses), size.z);
    for (int i = 0; i < courses; ++i) {
        const Color color = kStone.Shaded(random.Range(0.8f, 1.0f));
        model.Box(kUp * course.y * (static_cast<float>(i) + 0.5f), course, color.Shaded(0.8f), 0.1f)
            .Gradient(color)
            .Sides(4);
    }
    model.Box(kUp * (size.y - 0.27f), {size.x + 0.04f, 0.1f, size.z + 0.04f}, kJade, 0).Sides(4).Glow(0.8f);
    if (std::min(size.x, size.z) < 2.5f) return;
    // Pave works round the origin, so the frame is moved to the block's top for it and then put
    // back for whatever the caller adds next.
    Pave(model.At(kUp * size.y), Vec2(size.x, size.z) - 0.4f, serial);
    model.At();
}

void Temple::CheckpointGround(ModelBuilder& model, float radius, Vec3 /*entry*/, int /*index*/) const {
    Disc(model, radius, 1.2f);
    // One diamond, repeated twelve times round the disc. Entry and index play no part, so
    // checkpoints of one radius look alike.
    model.Box({0, 0.01f, radius * 0.74f}, {0.5f, 0.03f, 0.5f}, kJade, 0).Turn(0, 45, 0).Sides(4).Glow(0.5f).Around(12);
}

void RegisterMonkeyPieces() {
    RegisterVines();
    RegisterCreepers();
    RegisterElevators();
    RegisterLairs();
}

}  // namespace content
