/*
 * Draws the default floor, block and checkpoint ground by adding shapes to the caller's model.
 * Nothing is remembered between calls: the serial number alone picks the colour, through Accent.
 * Floors and checkpoint grounds hang down from the origin, so that their walking surface is at
 * height zero, while blocks rise from it.
 */
#include "content/course/Theme.h"

namespace content {

using namespace palette;

Color Theme::Accent(int serial) {
    // Without coral, which is too near the colour of danger.
    constexpr Color kAccents[] = {kYellow, kMint, kBlue, kViolet, Color::Hex(0xFF8FC7), kOrange};
    return InTurn(kAccents, serial);
}

void Theme::Floor(ModelBuilder& model, const Slab& slab, int serial) const {
    constexpr float kBevel = 0.16f, kInlay = 0.03f, kBorder = 0.5f;
    const Color color = Accent(serial);
    const Color pale = Lerp(color, kWhite, 0.3f);
    if (slab.round) {
        const float radius = slab.size.x / 2;
        model.Cylinder(kDown * slab.thickness, radius, slab.thickness, color.Shaded(0.8f), kBevel)
            .Gradient(color)
            .Sides(18);
        model.Cone(kDown * slab.thickness, radius * 0.8f, radius * 0.55f, color.Shaded(0.7f)).Turn(180, 0, 0).Sides(10);
        // The inlay straddles the floor's top and so shows 0.015 above it. Level with the top, the
        // two faces would flicker.
        model.Cylinder(kDown * kInlay / 2.0f, radius - kBorder / 2, kInlay, pale).Sides(18);
        return;
    }
    const Vec3 size(slab.size.x, slab.thickness, slab.size.y);
    model.Box(kDown * slab.thickness / 2.0f, size, color.Shaded(0.8f), kBevel).Gradient(color);
    // The border takes half of kBorder off each side. A floor 1 m wide or less, such as a stair
    // tread of 0.9 m, stays plain, as little inlay would be left.
    if (std::min(size.x, size.z) > 2 * kBorder) {
        model.Box(kZero, {size.x - kBorder, kInlay, size.z - kBorder}, pale, 0).Sides(4);
    }
}

void Theme::Block(ModelBuilder& model, Vec3 size, int serial) const {
    const Color color = Accent(serial);
    model.Box(kUp * size.y / 2.0f, size, color.Shaded(0.75f), 0.2f).Gradient(Lerp(color, kWhite, 0.2f));
}

void Theme::CheckpointGround(ModelBuilder& model, float radius, Vec3 /*entry*/, int /*index*/) const {
    constexpr float kTurf = 0.45f;
    model.Cylinder(kDown * kTurf, radius, kTurf, kGrass.Shaded(0.85f), 0.18f).Gradient(kGrass).Sides(24);
    // The outline runs from the tip up to the rim. Its last point is 0.05 above the underside of
    // the turf, which hides the seam. The heights keep rising only while `radius` is above about
    // 2.7, where -0.45 of it passes -1.2.
    const std::vector<Vec2> earth = {{0, -radius * 1.15f},
                                     {radius * 0.3f, -radius * 0.85f},
                                     {radius * 0.62f, -radius * 0.45f},
                                     {radius * 0.92f, -1.2f},
                                     {radius * 0.95f, -kTurf + 0.05f}};
    model.Lathe(kZero, earth, Color::Hex(0x8A6250)).Gradient(kEarth).Sides(11).Roughen(0.14f).Faceted();
}

}  // namespace content
