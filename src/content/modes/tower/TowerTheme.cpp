/*
 * Draws the floors, blocks and checkpoint balconies of the tower in shades of the theme's current
 * `color`, which has to be set before a piece is drawn. The walking surface lies at height 0 for
 * floors and balconies, whose bodies hang below it, while blocks stand on 0 and rise to their full
 * height.
 */
#include "content/modes/tower/TowerTheme.h"

namespace content {
namespace {

using namespace palette;

Color Pale(Color color) {
    return Lerp(color, kWhite, 0.42f);
}

/// Every other square of a chequerboard that lies about the origin.
void DrawChequers(ModelBuilder& model, Vec2 size, Color color) {
    constexpr float kTile = 1;
    // Tiles stretch to fill the area exactly: a width of 5.6 gives 6 tiles of about 0.93. At least
    // one is laid, however narrow the area.
    const Vec2Int tiles = glm::max(Vec2Int(size / kTile + 0.5f), 1);
    const Vec2 tile = size / Vec2(tiles);
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = row % 2; column < tiles.x; column += 2) {
            const Vec2 at = (Vec2(column, row) + 0.5f) * tile - size / 2.0f;
            model.Box({at.x, 0, at.y}, {tile.x, 0.02f, tile.y}, color, 0).Fine();
        }
    }
}

}  // namespace

void TowerTheme::Floor(ModelBuilder& model, const Slab& slab, int /*serial*/) const {
    constexpr float kBorder = 0.4f;
    // A round slab takes its diameter from size.x alone.
    if (slab.round) {
        const float radius = slab.size.x / 2;
        model.Cylinder(kDown * slab.thickness, radius, slab.thickness, color.Shaded(0.75f), 0.14f)
            .Gradient(color)
            .Sides(16);
        model.Cone(kDown * slab.thickness, radius * 0.7f, radius * 0.6f, kCream).Turn(180, 0, 0).Sides(8);
        model.Star(kZero, radius * 0.7f, Pale(color), 6).Scale({1, 1, 0.05f}).Turn(90, 0, 0);
        return;
    }
    model.Box(kDown * slab.thickness / 2.0f, {slab.size.x, slab.thickness, slab.size.y}, color.Shaded(0.75f), 0.12f)
        .Gradient(color)
        .Sides(4);
    DrawChequers(model, slab.size - kBorder, Pale(color));
}

void TowerTheme::Block(ModelBuilder& model, Vec3 size, int /*serial*/) const {
    constexpr float kCourse = 1, kCoping = 0.3f, kProud = 0.12f;
    const float masonry = size.y - kCoping;
    // Courses stretch to fill the masonry: a block 3 high leaves 2.7 under the coping, which makes
    // 2 courses of 1.35.
    const int courses = std::max(1, static_cast<int>(masonry / kCourse));
    const float height = masonry / static_cast<float>(courses);
    for (int i = 0; i < courses; ++i) {
        const Vec3 centre = kUp * height * (static_cast<float>(i) + 0.5f);
        model.Box(centre, {size.x, height, size.z}, color.Shaded(i % 2 == 0 ? 1 : 0.88f), 0.07f).Sides(4).Glow(0.15f);
    }
    model.Box(kUp * (size.y - kCoping / 2), {size.x + kProud, kCoping, size.z + kProud}, kCream, 0.08f).Sides(4);
    if (size.z > 2) DrawChequers(model.At(kUp * size.y), Vec2(size.x, size.z) - 0.4f, color);
    // Puts the origin back, as the chequers may have moved it to the top of the block.
    model.At();
}

void TowerTheme::CheckpointGround(ModelBuilder& model, float radius, Vec3 /*entry*/, int /*index*/) const {
    // A little proud of the floors that reach under its rim.
    constexpr float kProud = 0.025f, kRim = 0.55f;
    model.Cylinder(kDown * kRim, radius, kRim + kProud, kCream.Shaded(0.85f), 0.1f).Gradient(kCream).Sides(22);
    // Its top is 0.002 above the cream, so the two discs do not share a plane.
    model.Cylinder(kZero, radius - 0.3f, kProud + 0.002f, color).Sides(22);
    // The profile ends at the underside of the rim.
    const std::vector<Vec2> corbel = {
        {0, -1.9f}, {radius * 0.3f, -1.7f}, {radius * 0.55f, -1.1f}, {radius * 0.9f, -kRim}};
    model.Lathe(kZero, corbel, color.Shaded(0.7f)).Gradient(color).Sides(12).Faceted().Glow(0.15f);
}

}  // namespace content
