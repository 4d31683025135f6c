/*
 * Builds the farm's buildings, bales, plants, animals and vehicles from boxes and turned shapes.
 * Most functions only add to the model at its present placement, so the caller decides where a
 * prop stands and how large it is. The barn also makes its own colliders, from the same measures
 * as its drawing. Details are often laid through or over a larger shape and stand out by a few
 * hundredths, which keeps their faces from sharing a plane.
 */
#include "content/modes/goose/FarmProps.h"

#include <numbers>

#include "content/course/Theme.h"
#include "engine/physics/Collider.h"

namespace content::farm {
namespace {

using namespace palette;

// The side of a square is its half diagonal times this, which gives the barn's 45 degree slopes.
constexpr float kRootTwo = std::numbers::sqrt2_v<float>;

/// A box with sharp edges, the cheapest there is.
Shape& Board(ModelBuilder& model, Vec3 centre, Vec3 size, Color color) {
    return model.Box(centre, size, color, 0);
}

/// Braced double doors and a loft window, on the wall at `z`.
void DrawBarnFront(ModelBuilder& model, float z, Vec2 door, float loftHeight, const Paintwork& paint) {
    constexpr float kTrim = 0.16f;
    // Frame, panels and braces share a centre and grow thicker in that order, so each shows in
    // front of the last. This works on both sides of the board, and so for the front and the back
    // wall alike.
    Board(model, {0, door.y / 2, z}, {door.x + 2 * kTrim, door.y + 2 * kTrim, 0.08f}, kCream);
    Board(model, {door.x / 4, door.y / 2, z}, {door.x / 2 - kTrim, door.y - kTrim, 0.12f}, paint.walls.Shaded(0.75f))
        .Mirror();
    // The angle of a door leaf's diagonal, from its half width and full height.
    const float lean = Degrees(std::atan2(door.x / 2, door.y));
    for (const float angle : {lean, -lean}) {
        Board(model, {door.x / 4, door.y / 2, z},
              {kTrim, std::hypot(door.x / 2, door.y) - kTrim, 0.16f + angle * 1e-3f}, kCream)
            .Turn(0, 0, angle)
            .Mirror();
    }
    model.Cylinder({0, loftHeight, z - 0.06f}, 0.55f, 0.12f, kCream).Turn(90, 0, 0).Sides(12);
    model.Cylinder({0, loftHeight, z - 0.09f}, 0.4f, 0.18f, kYellow).Turn(90, 0, 0).Sides(12).Glow(0.7f);
}

// Mirroring each leg across x makes four out of two.
void FourLegs(ModelBuilder& model, Vec2 stance, float height, Color color) {
    for (const float z : {-stance.y, stance.y}) {
        Board(model, {stance.x, height / 2, z}, {0.2f, height, 0.2f}, color).Mirror();
    }
}

}  // namespace

Paintwork PaintworkOf(int serial) {
    constexpr Paintwork kPaints[] = {{Color::Hex(0x9C3552), Color::Hex(0x4FA3A5)},
                                     {Color::Hex(0x4F94C9), Color::Hex(0x8E6BB8)},
                                     {Color::Hex(0xF3DFB4), Color::Hex(0xB5566B)}};
    return InTurn(kPaints, serial);
}

void Barn::Draw(ModelBuilder& model, const Paintwork& paint) const {
    constexpr float kSheet = 0.14f, kEaves = 0.12f, kBoardPitch = 0.75f;
    // Here top is half the width of the flat part of the roof, and slope is the side of the square
    // that forms each slanted shoulder.
    const float wall = size.y - kRoofRise, top = TopWidth() / 2, slope = kRoofRise * kRootTwo;
    Board(model, kUp * wall / 2.0f, {size.x, wall, size.z}, paint.walls.Shaded(0.85f)).Gradient(paint.walls);
    Board(model, kUp * (wall + kRoofRise / 2 - kSheet / 2), {2 * top, kRoofRise - kSheet, size.z}, paint.walls);
    // Turned by 45 degrees, a square of side slope has a half diagonal equal to the roof's rise.
    // With a rise of 2 its side is 2.83, and from its centre at wall height it reaches 2 up and 2
    // out. It is drawn smaller by the sheet's thickness to leave room for the roof.
    Board(model, {top, wall, 0}, {slope - kSheet, slope - kSheet, size.z - 0.02f}, paint.walls).Turn(0, 0, 45).Mirror();
    // Each batten runs through the whole depth and so shows on both end walls. The loop stops
    // short of the corner posts.
    for (float x = kBoardPitch / 2; x < size.x / 2 - 0.2f; x += kBoardPitch) {
        Board(model, {x, wall / 2, 0}, {0.05f, wall, size.z + 0.03f}, paint.walls.Shaded(0.72f)).Mirror().Fine();
    }

    // Lays one strip of roof across the flat top and both slopes. The lift thickens it, which
    // makes seams and eaves stand out from the main sheet.
    const auto roof = [&](float z, float length, float lift, Color color) {
        Board(model, {0, size.y - kSheet / 2, z}, {2 * top + 0.1f, kSheet + lift, length}, color);
        Board(model, {top + kRoofRise / 2 + 0.08f, wall + kRoofRise / 2 - 0.15f, z},
              {slope + 0.35f, kSheet + lift, length}, color.Shaded(0.92f))
            .Turn(0, 0, -45)
            .Mirror();
    };
    roof(0, size.z, 0, paint.roof);
    // Seams lie 1 apart and keep clear of the ends: a depth of 10 puts nine of them from -4 to 4.
    for (float z = 1 - size.z / 2; z < size.z / 2 - 0.5f; ++z) roof(z, 0.12f, 0.05f, Lerp(paint.roof, kWhite, 0.25f));

    // The door is 0.45 of the width and as high as it is wide, unless the wall is too low: it
    // stays 0.7 below the top of the wall.
    const Vec2 door(size.x * 0.45f, std::min(wall - 0.7f, size.x * 0.45f));
    for (const float z : {-size.z / 2, size.z / 2}) {
        roof(z, 2 * kEaves, 0.08f, kCream);
        Board(model, {size.x / 2 - 0.08f, wall / 2, z * 0.98f}, {0.28f, wall, 0.28f}, kCream).Mirror();
        // One box through the whole width makes a window frame on both side walls, and the longer
        // yellow one puts the lit pane in it.
        Board(model, {0, wall / 2 + 0.3f, z * 0.45f}, {size.x + 0.08f, 1.1f, 1.1f}, kCream);
        Board(model, {0, wall / 2 + 0.3f, z * 0.45f}, {size.x + 0.14f, 0.8f, 0.8f}, kYellow).Glow(0.6f);
        DrawBarnFront(model, z, door, wall + 0.35f, paint);
    }
}

// Follows the outline that Draw gives the barn, so a change to the roof's shape has to be made in
// both.
void Barn::MakeSolid(SceneObject& object) const {
    const float wall = size.y - kRoofRise, slope = kRoofRise * kRootTwo;
    object.Add<BoxCollider>(Vec3(size.x, wall, size.z), kUp * wall / 2.0f);
    object.Add<BoxCollider>(Vec3(TopWidth(), size.y, size.z), kUp * size.y / 2.0f);
    for (const float side : {-1.0f, 1.0f}) {
        // The square looks the same turned either way, so one angle serves both sides. The slopes
        // are children because they need a rotation of their own.
        object.AddChild("Slope", {side * TopWidth() / 2, wall, 0}, Euler(0, 0, 45))
            .Add<BoxCollider>(Vec3(slope, slope, size.z));
    }
}

void Bale(ModelBuilder& model, Vec3 centre, Vec3 size, int serial) {
    constexpr float kTwine = 0.09f, kProud = 0.03f;
    constexpr int kStalks = 9;
    // Three shades in turn, at 0, 0.5 and 1 of the way to the darker hay.
    const Color hay = Lerp(kHay, Color::Hex(0xEDB344), static_cast<float>(serial % 3) / 2);
    // Limits the rounding to a third of the shorter side, so a bale 0.45 high is rounded by 0.15
    // instead of 0.2.
    const float round = std::min(0.2f, std::min(size.y, size.z) / 3);
    model.Box(centre, size, hay.Shaded(0.8f), round).Gradient(hay).Sides(4);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 at = centre + kRight * side * size.x * 0.27f;
        // Each twine is two crossed boards: this one stands out above and below, the next in front
        // and behind. Both stop where the rounded edges begin, or their corners would stick out
        // there.
        Board(model, at, {kTwine, size.y + kProud, size.z - 2 * round}, kDarkWood);
        Board(model, at, {kTwine, size.y - 2 * round, size.z + kProud}, kDarkWood);
    }
    RandomGenerator random(serial);
    // Keeps the loose stalks, 0.36 to either side of their middle, within the top. On a side of
    // 3.2 the middle strays up to 1.15, so a stalk ends by 1.51 of the 1.6. Sides below 0.9 keep
    // it centred.
    const auto across = [&](float side) { return random.Range(-0.5f, 0.5f) * std::max(side - 0.9f, 0.0f); };
    for (int i = 0; i < kStalks; ++i) {
        const Vec3 at{across(size.x), size.y / 2 + 0.01f, across(size.z)};
        model
            .Cushion(centre + at, {{-0.36f, 0}, {0, 0.035f}, {0.36f, 0}, {0, -0.035f}}, 0.01f,
                     i % 2 == 0 ? Lerp(hay, kWhite, 0.55f) : hay.Shaded(0.78f))
            .Turn(90, random.Range(-25.0f, 25.0f), 0)
            .Sides(4)
            .Fine();
    }
}

void RoundBale(ModelBuilder& model) {
    // The radius exceeds the height of the centre by 0.05, so the bale sinks a little into the
    // ground.
    model.Cylinder({0, 0.75f, -0.6f}, 0.8f, 1.2f, kHay, 0.14f).Turn(90, 0, 0).Sides(12);
    model.Cylinder({0, 0.75f, -0.62f}, 0.45f, 1.24f, kHay.Shaded(0.8f)).Turn(90, 0, 0).Sides(10);
}

void Pumpkin(ModelBuilder& model) {
    // Five overlapping lobes, each set off from the middle, make the ribs.
    model.Ellipsoid({0, 0.27f, 0.15f}, {0.24f, 0.29f, 0.27f}, kOrange.Shaded(0.85f))
        .Gradient(kOrange)
        .Sides(6)
        .Around(5);
    model.Cone(kUp * 0.5f, 0.07f, 0.2f, kLeaf.Shaded(0.7f), 0.04f).Sides(4);
}

// All measures are shares of the radius, and the face looks up with its top close to the origin.
void SunflowerHead(ModelBuilder& model, float radius) {
    constexpr int kPetals = 12;
    const float r = radius;
    model.Cylinder(kDown * r * 0.16f, r * 0.66f, r * 0.17f, Color::Hex(0x7A4A2B), r * 0.05f).Sides(14);
    model.Cylinder(kZero, r * 0.4f, r * 0.02f, Color::Hex(0xA36A35)).Sides(10).Fine();
    model.Cone(kDown * r * 0.14f, r * 0.7f, r * 0.4f, kLeaf, r * 0.12f).Turn(180, 0, 0).Sides(8);
    // The petals run from 0.44 of the radius, hidden under the disc, to 1.18, so the whole head is
    // wider than the radius given.
    model
        .Cushion({0, -r * 0.05f, r * 0.84f},
                 {{0, r * 0.34f}, {r * 0.2f, r * 0.04f}, {0, -r * 0.4f}, {-r * 0.2f, r * 0.04f}}, r * 0.06f,
                 Color::Hex(0xFFB81F))
        .Gradient(Color::Hex(0xFFE45C))
        .Turn(90, 0, 0)
        .Glow(0.25f)
        .Sides(4)
        .Around(kPetals);
}

void Sunflower(ModelBuilder& model) {
    model.Cone(kZero, 0.05f, 1.5f, kLeaf, 0.035f).Sides(4);
    model.Ellipsoid({0.2f, 0.7f, 0}, {0.22f, 0.04f, 0.11f}, kLeaf).Turn(0, 0, 25).Sides(4).Mirror().Fine();
    model.Star({0, 1.55f, 0.04f}, 0.45f, kYellow, 10).Glow(0.25f).Sides(4);
    model.Ellipsoid({0, 1.55f, 0.04f}, {0.2f, 0.2f, 0.14f}, kDarkWood.Shaded(0.7f)).Sides(6);
}

void Scarecrow(ModelBuilder& model) {
    model.Cylinder(kZero, 0.05f, 1, kDarkWood).Sides(4);
    model.Cone(kUp * 0.7f, 0.34f, 0.85f, kBlue, 0.2f).Sides(7);
    model.Box(kUp * 1.38f, {1.3f, 0.2f, 0.2f}, kViolet, 0.06f).Sides(4);
    model.Cone({0.62f, 1.38f, 0}, 0.03f, 0.24f, kHay, 0.14f).Turn(0, 0, -90).Sides(5).Mirror();
    model.Ball(kUp * 1.76f, 0.25f, kCream).Sides(8);
    model.Ball({0.09f, 1.8f, 0.22f}, 0.04f, kInk).Sides(4).Mirror().Fine();
    model.Lathe(kUp * 1.92f, {{0, 0}, {0.46f, 0}, {0.2f, 0.08f}, {0, 0.42f}}, kHay).Sides(8);
}

void Cow(ModelBuilder& model) {
    model.Box({0, 1.05f, 0}, {0.95f, 0.9f, 1.7f}, kWhite, 0.25f).Sides(4);
    // Slightly wider and higher than the body, so that the patch shows on the back and both
    // flanks.
    model.Box({0, 1.22f, -0.3f}, {0.99f, 0.6f, 0.55f}, kInk, 0.22f).Sides(4);
    model.Box({0, 1.35f, 1.05f}, {0.6f, 0.6f, 0.6f}, kInk, 0.15f).Sides(4);
    model.Box({0, 1.22f, 1.38f}, {0.52f, 0.34f, 0.25f}, Color::Hex(0xFFB3C4), 0.1f).Sides(4);
    model.Cone({0.2f, 1.6f, 1}, 0.07f, 0.25f, kCream).Sides(4).Mirror();
    FourLegs(model, {0.3f, 0.55f}, 0.7f, kCream);
}

void Sheep(ModelBuilder& model) {
    model.Ellipsoid({0, 0.75f, 0}, {0.55f, 0.5f, 0.72f}, kCream).Gradient(kWhite).Sides(11).Roughen(0.05f);
    model.Ellipsoid({0, 0.9f, 0.75f}, {0.2f, 0.22f, 0.28f}, kInk).Sides(7);
    FourLegs(model, {0.22f, 0.35f}, 0.4f, kInk);
}

void Tractor(ModelBuilder& model) {
    model.Box({0, 1.1f, 0.7f}, {1.1f, 0.9f, 2}, kMint.Shaded(0.85f), 0.2f).Sides(4);
    model.Box({0, 1.7f, -0.6f}, {1.2f, 1.7f, 1.2f}, Color::Hex(0xBFE3FF), 0.12f).Sides(4);
    model.Box({0, 2.6f, -0.6f}, {1.5f, 0.18f, 1.5f}, kCream, 0.08f).Sides(4);
    model.Cylinder({0.3f, 1.5f, 1.1f}, 0.08f, 0.9f, kInk).Sides(5);
    // A wheel's radius is also the height of its centre, so the large and the small pair both
    // touch the ground.
    for (const auto [radius, z] : {std::pair(0.9f, -0.6f), std::pair(0.5f, 1.3f)}) {
        model.Cylinder({0.55f, radius, z}, radius, 0.45f, kInk, 0.12f).Turn(0, 0, -90).Sides(12).Mirror();
        model.Cylinder({0.6f, radius, z}, radius / 2, 0.44f, kYellow).Turn(0, 0, -90).Sides(8).Mirror();
    }
}

void Balloon(ModelBuilder& model, Color color) {
    constexpr int kGores = 6;
    model.Box(kUp * 0.3f, {0.8f, 0.6f, 0.8f}, kWood, 0.1f).Sides(4);
    Board(model, {0, 1, 0.4f}, {0.05f, 0.9f, 0.05f}, kCream).Around(4);
    model.Cone(kUp * 1.4f, 0.4f, 1.3f, color.Shaded(0.85f), 1.45f).Sides(12);
    model.Ball(kUp * 3.7f, 1.85f, kCream).Sides(12).Glow(0.2f);
    // Six coloured bulges reach 2 from the axis, past the cream ball's 1.85, and the ball shows
    // between them as stripes.
    model.Ellipsoid({0, 3.7f, 0.45f}, {0.75f, 1.8f, 1.55f}, color).Sides(8).Glow(0.2f).Around(kGores);
}

void Fence(ModelBuilder& model, Vec3 from, Vec3 to, float height, float postPitch) {
    const float length = Distance(from, to), thickness = 0.12f * std::max(height, 1.0f);
    // Rounded down, so posts stand at least the pitch apart: a length of 10 with a pitch of 3
    // gives 3 spans of 3.33 and 4 posts. A shorter fence still has a post at each end. The pitch
    // must be above zero.
    const int spans = std::max(1, static_cast<int>(length / postPitch));
    for (int i = 0; i <= spans; ++i) {
        const Vec3 foot = Lerp(from, to, static_cast<float>(i) / static_cast<float>(spans));
        Board(model, foot + kUp * height / 2.0f, {1.4f * thickness, height, 1.4f * thickness}, kCream);
    }
    // Each rail is one board over the whole length, turned along the fence, so the two ends must
    // differ to give it a direction.
    for (const float share : {0.38f, 0.8f}) {
        Board(model, (from + to) / 2.0f + kUp * height * share, {thickness * 0.7f, thickness, length}, kWhite)
            .Turn(LookRotation(to - from));
    }
}

void Silo(ModelBuilder& model, float radius, float height, Color color) {
    constexpr float kHoopPitch = 4;
    model.Cylinder(kZero, radius, height, color.Shaded(0.85f)).Gradient(color).Sides(18);
    // Hoops are counted down from the top, so the highest is always 1.6 below it: a height of 10
    // has them at 8.4, 4.4 and 0.4. A silo of 1.6 or less has none.
    for (float y = height - 1.6f; y > 0; y -= kHoopPitch) {
        model.Lathe(kUp * y, {{radius, 0}, {radius + 0.1f, 0.25f}, {radius, 0.5f}}, kCream).Sides(18);
    }
}

}  // namespace content::farm
