/*
 * Builds the plants and wood of the pond from simple shapes, for the theme's floors as well as for
 * the scenery on the water. Each function adds to the caller's model. Those that move the model's
 * placement with At put it back at the end, so the caller must set its own placement again before
 * drawing more.
 */
#include "content/modes/frog/PondProps.h"

namespace content::pond {

using namespace palette;

constexpr Color kSapwood = Color::Hex(0xF3D29A);

Color Leaf(int serial) {
    // Taken in turn by serial, so neighbours with consecutive serials differ in colour.
    constexpr Color kLeaves[] = {Color::Hex(0x6FD45A), Color::Hex(0x98DE4E), Color::Hex(0x52CC70)};
    return InTurn(kLeaves, serial);
}

Color Petals(int serial) {
    constexpr Color kPetals[] = {Color::Hex(0xFF8FC7), Color::Hex(0xFFF0F6), Color::Hex(0xC79BFF)};
    return InTurn(kPetals, serial);
}

void LilyPad(ModelBuilder& model, float radius, int serial) {
    const Color leaf = Leaf(serial);
    const auto paint = [=](Vec3 point, Vec3 normal) {
        // Faces that look up fade from a yellowish centre to the plain leaf colour at the rim. The
        // rest, mainly the underside, is darker.
        return normal.y > 0.9f ? Lerp(Lerp(leaf, kYellow, 0.35f), leaf, Length(Flat(point)) / radius)
                               : leaf.Shaded(0.72f);
    };
    model
        .Lathe(kZero, {{0, -0.55f}, {radius - 0.1f, -0.22f}, {radius + 0.06f, 0.1f}, {radius - 0.12f, 0}, {0, 0}}, leaf)
        .Paint(paint)
        .Sides(radius > 3 ? 24 : 16);
    // The veins are cones laid flat, seven around the centre. They start just above the pad so
    // that they show on its surface.
    model.Cone({0, 0.005f, 0}, 0.05f, radius * 0.85f, leaf.Shaded(0.8f))
        .Scale({1, 1, 0.3f})
        .Turn(90, 0, 0)
        .Sides(3)
        .Around(7)
        .Fine();
}

void FallenLog(ModelBuilder& model, Vec3 top, float radius, float length, Color bark) {
    model.Cylinder(top + Vec3(0, -radius, -length / 2), radius, length, bark)
        .Turn(90, 0, 0)
        .Paint([bark](Vec3, Vec3 normal) { return std::abs(normal.y) > 0.9f ? kSapwood : bark; })
        .Sides(8);
}

void Stump(ModelBuilder& model, float radius) {
    model
        .Lathe(kZero,
               {{0, -3.4f},
                {radius * 0.4f, -3.2f},
                {radius * 0.9f, -1.5f},
                {radius, -0.1f},
                {radius - 0.2f, -0.02f},
                {0, -0.02f}},
               Pond::kBark.Shaded(0.7f))
        .Gradient(Pond::kBark)
        .Sides(18)
        .Faceted();
    // The rings are stacked discs, each 0.5 narrower and 0.008 higher than the last, with tops at
    // 0, 0.008 and 0.016. The radius must be above 1.32, or the innermost has no width left.
    for (int ring = 0; ring < 3; ++ring) {
        const auto inward = static_cast<float>(ring);
        model
            .Cone(kDown * 0.02f, radius - 0.3f - 0.5f * inward, 0.02f + 0.008f * inward,
                  kSapwood.Shaded(ring == 1 ? 0.88f : 1), radius - 0.32f - 0.5f * inward)
            .Sides(18);
    }
}

void Lotus(ModelBuilder& model, Vec3 base, float size, Color petals) {
    const std::vector<Vec2> petal = {
        {0, -0.5f * size}, {-0.24f * size, 0.05f * size}, {0, 0.5f * size}, {0.24f * size, 0.05f * size}};
    // An outer ring of petals leans far out and an inner one stands steeper. The lean also serves
    // as the turn about the stem, which sets the rings 34 degrees apart, so that the inner petals
    // fall near the gaps of the outer ones.
    for (const float lean : {62.0f, 28.0f}) {
        model.At(base, Euler(0, lean, 0));
        model.Cushion(Euler(lean, 0, 0) * kUp * size * 0.52f, petal, 0.08f * size, Lerp(petals, kWhite, 0.6f))
            .Gradient(petals)
            .Turn(lean, 0, 0)
            .Glow(0.3f)
            .Around(6);
    }
    model.Ball(kUp * size * 0.3f, size * 0.17f, kYellow).Sides(6).Glow(0.4f).Fine();
    model.At();
}

void Toadstool(ModelBuilder& model, Vec3 base, float size, Color cap) {
    // The size is the scale of the placement, so the numbers below are for a size of 1, at which
    // the cap tops out at 1.07.
    model.At(base, kNoRotation, size);
    model.Cone(kZero, 0.2f, 0.7f, kCream, 0.14f).Sides(6);
    Shape& head = model.Ellipsoid(kUp * 0.75f, {0.55f, 0.32f, 0.55f}, cap).Sides(9);
    model.Spot(head, {0, 0.8f, 0.7f}, Vec2(17), kWhite).Sides(5).Around(4).Fine();
    model.At();
}

void Reeds(ModelBuilder& model, RandomGenerator& random) {
    for (int i = 0; i < 5; ++i) {
        const float height = random.Range(1.8f, 3.0f);
        const Vec2 foot = random.InsideUnitCircle() * 0.5f;
        model.At({foot.x, 0, foot.y}, Euler(random.Range(3.0f, 16.0f), 72.0f * static_cast<float>(i), 0));
        model.Cone(kZero, 0.09f, height, Pond::kStalk).Gradient(kGrass).Sides(3).Sway(0.12f);
        // Two of the five stems carry a brown head.
        if (i < 2) model.Ellipsoid(kUp * height * 0.8f, {0.13f, 0.36f, 0.13f}, Pond::kBark).Sides(6).Sway(0.1f);
    }
    model.At();
}

}  // namespace content::pond
