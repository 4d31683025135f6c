/*
 * Builds the reef's plants, corals, rocks and wreck from simple shapes added to the caller's
 * ModelBuilder. The coral drawers share one signature, so Coral can pick one from a table, place
 * it and give it a colour; the exported pieces then combine Stone, Coral and Weed into larger
 * groups. Nearly all variety comes from the generator passed down through these calls. Draws are
 * taken in sequence, so adding, removing or reordering one changes everything that is drawn after
 * it.
 */
#include "content/modes/fish/SeaLife.h"

#include "content/models/Features.h"
#include "content/modes/fish/Reef.h"

namespace content::fish {
namespace {

using namespace palette;

constexpr Color kStoneFoot = Color::Hex(0x7F72B8);
constexpr Color kStoneTop = Color::Hex(0xE3C4D9);
constexpr Color kWeedRoot = Color::Hex(0x12806A);
constexpr Color kWeedTip = Color::Hex(0x9BEB5F);

Color CoralColor(RandomGenerator& random) {
    constexpr std::array kColors{kCoral, kOrange, kYellow, kViolet, kMint, Color::Hex(0xFF7FD0)};
    // Relies on the integer Range leaving out its upper bound: with six colours the index has to
    // stay within 0 to 5.
    return kColors[random.Range(0, static_cast<int>(kColors.size()))];
}

Color Pale(Color color) {
    return Lerp(color, kCream, 0.45f);
}

// The shape is returned so that callers can override its settings, as Cliff does with a higher
// number of sides. Roughness follows the smaller of the width and height radii, so a flat stone
// isn't torn up by bumps that suit a tall one: radii of 1.7 and 0.9 give 0.099.
Shape& Stone(ModelBuilder& model, RandomGenerator& random, Vec3 centre, Vec3 radii) {
    return model.Ellipsoid(centre, radii, kStoneFoot)
        .Gradient(kStoneTop)
        .Sides(9)
        .Turn(0, random.Range(0.0f, 360.0f), 0)
        .Roughen(0.11f * std::min(radii.x, radii.y), random.Range(0, 1000));
}

// Corals, each about 1 m tall.

void Staghorn(ModelBuilder& model, Color color) {
    model.Tube(Arc(kZero, {0.45f, 0.3f, 0}, {0.45f, 0.85f, 0}, 2), 0.11f, 0.07f, color)
        .Gradient(Pale(color))
        .Sides(5)
        .Around(4);
    // Side twigs start part of the way along the arms and are repeated by the same count of four,
    // so each arm carries one. Change both counts together.
    model.Tube({{0.33f, 0.35f, 0}, {0.68f, 0.6f, 0.25f}}, 0.07f, 0.05f, color)
        .Gradient(Pale(color))
        .Sides(4)
        .Around(4)
        .Fine();
    model.Tube({kZero, {0, 1.2f, 0}}, 0.12f, 0.08f, color).Gradient(Pale(color)).Sides(5);
}

void Sponges(ModelBuilder& model, Color color) {
    // The profile below runs in height from 0 to 1, which lets p.y serve as the blend factor. Only
    // its last point, on the axis, is nearer than 0.05 to the middle, and darkening it makes the
    // tube look deep.
    const auto paint = [color](Vec3 p, Vec3) {
        return Length(Flat(p)) < 0.05f ? color.Shaded(0.2f) : Lerp(color.Shaded(0.7f), Pale(color), p.y);
    };
    // Each vector packs a foot offset in x and z and the tube's height in y. The offset also sets
    // the lean, so tubes spread outwards: x = 0.24 tips one by 14.4 degrees, while the first, at
    // zero, stands upright.
    for (const Vec3 tube : {Vec3(0, 1.2f, 0), Vec3(0.24f, 0.85f, 0.08f), Vec3(-0.2f, 0.6f, 0.14f)}) {
        model.Lathe(Flat(tube), {{0.11f, 0}, {0.21f, 0.85f}, {0.16f, 1}, {0, 0.8f}}, color)
            .Paint(paint)
            .Scale({1, tube.y, 1})
            .Turn(40 * tube.z, 0, -60 * tube.x)
            .Sides(8);
    }
}

void SeaFan(ModelBuilder& model, Color color) {
    constexpr int kLobes = 13;
    std::vector<Vec2> outline{{0, -0.55f}};
    // Lobes are 17.5 degrees apart, from -105 to 105, and alternate between long and short. The
    // count is odd so that both ends are long. The outline's first point is the stem, 0.55 below a
    // centre raised by 0.55, so it touches the ground.
    for (int i = 0; i < kLobes; ++i) {
        const float angle = Radians(-105 + 210 * static_cast<float>(i) / (kLobes - 1));
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? 0.72f : 0.56f));
    }
    model.Cushion(kUp * 0.55f, outline, 0.12f, color.Shaded(0.75f)).Gradient(Pale(color)).Sway(0.22f);
}

void Brain(ModelBuilder& model, Color color) {
    Shape& dome = model.Ellipsoid(kUp * 0.15f, {0.58f, 0.45f, 0.58f}, color.Shaded(0.7f)).Gradient(color).Sides(10);
    model.Spot(dome, {1, 0.7f, 0}, {13, 13}, Pale(color)).Sides(6).Around(6).Fine();
}

void Plates(ModelBuilder& model, Color color) {
    // Packs the sideways offset, the height and the radius of a plate. The upper one starts at
    // 0.42 - 0.1 = 0.32, just inside the lower plate's dish, so it appears to grow out of it.
    for (const Vec3 plate : {Vec3(0.12f, 0.1f, 0.75f), Vec3(-0.12f, 0.42f, 0.52f)}) {
        model
            .Lathe({plate.x, plate.y - 0.1f, 0}, {{0.1f, 0}, {plate.z, 0.3f}, {plate.z * 0.9f, 0.38f}, {0, 0.3f}},
                   color.Shaded(0.6f))
            .Gradient(Pale(color))
            .Sides(10);
    }
}

void Anemone(ModelBuilder& model, Color color) {
    model.Cone(kZero, 0.3f, 0.25f, color.Shaded(0.7f), 0.22f).Sides(7);
    model.Tube(Arc({0.12f, 0.2f, 0}, {0.2f, 0.6f, 0}, {0.55f, 0.75f, 0}, 2), 0.07f, 0.045f, color)
        .Gradient(kCream)
        .Sides(4)
        .Sway(0.25f)
        .Glow(0.3f)
        .Around(7);
}

// The foot's bearing turns the coral outwards before `lean` tips it, so corals around a stone lean
// away from its middle, give or take 40 degrees. Staghorn is listed twice and so comes up two
// times in seven.
void Coral(ModelBuilder& model, RandomGenerator& random, Vec3 foot, float size, float lean = 0) {
    constexpr std::array kKinds{Staghorn, Sponges, SeaFan, Brain, Plates, Anemone, Staghorn};
    model.At(foot, Euler(0, Yaw(foot), 0) * Euler(lean, random.Range(-40.0f, 40.0f), 0), size);
    const auto grow = kKinds[random.Range(0, static_cast<int>(kKinds.size()))];
    grow(model, CoralColor(random));
    // Back to the default frame, because callers go on to place their next shapes relative to the
    // origin.
    model.At();
}

/// A wavy ribbon that sways.
Shape& Weed(ModelBuilder& model, RandomGenerator& random, Vec3 foot, float height) {
    // Taller weed gets more joints to bend at: a height of 2 gives 4, a height of 15 gives 12.
    // There are at least 3, so the division below is never by zero.
    const int joints = 3 + static_cast<int>(height * 0.6f);
    const float width = 0.11f + 0.035f * height;
    std::vector<Vec3> points;
    for (int i = 0; i <= joints; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(joints);
        // Starts 0.4 under the foot so that no gap shows on uneven sand; the tip therefore ends
        // 0.4 short of `height`.
        points.push_back(foot + Vec3(width * std::sin(1.3f * static_cast<float>(i)), t * height - 0.4f, 0));
    }
    return model.Tube(points, width, 0.4f * width, kWeedRoot)
        .Gradient(kWeedTip)
        .Scale({1, 1, 0.3f})
        .Turn(0, random.Range(-50.0f, 50.0f), random.Range(-9.0f, 9.0f))
        .Sides(4)
        .Sway(std::min(0.2f * height, 1.0f));
}

Vec3 Scatter(RandomGenerator& random, float radius) {
    const Vec2 point = random.InsideUnitCircle() * radius;
    return {point.x, 0, point.y};
}

}  // namespace

void CoralBed(ModelBuilder& model, RandomGenerator& random) {
    constexpr int kCorals = 2;
    Stone(model, random, kDown * 0.2f, {1.7f, 0.9f, 1.4f});
    Coral(model, random, kUp * 0.5f, random.Range(1.2f, 1.7f));
    for (int i = 0; i < kCorals; ++i) {
        // The two corals fall within 0 to 50 and 170 to 220 degrees, which leaves the bearing of
        // 110 free for the tuft of weed.
        const float bearing = 170 * static_cast<float>(i) + random.Range(0.0f, 50.0f);
        Coral(model, random, Polar(bearing, 1.7f, -0.25f), random.Range(1.1f, 1.7f), 10);
    }
    const Vec3 tuft = Polar(110, 2.1f);
    Weed(model, random, tuft, random.Range(2.4f, 3.8f));
    Weed(model, random, tuft + Scatter(random, 0.5f), 2).Fine();
}

void Meadow(ModelBuilder& model, RandomGenerator& random) {
    for (int i = 0; i < 3; ++i) {
        Weed(model, random, Scatter(random, 1.8f), random.Range(1.8f, 2.4f));
        Weed(model, random, Scatter(random, 1.8f), random.Range(1.0f, 1.6f)).Fine();
    }
    model.Star({2.3f, 0, 0.4f}, 0.6f, CoralColor(random)).Turn(90, 0, 0);
    model.At({-2.2f, -0.05f, -0.5f});
    model.Ellipsoid(kZero, {0.55f, 0.16f, 0.5f}, kBlush).Sides(8).Fine();
    model.Ellipsoid({0, 0.38f, -0.28f}, {0.55f, 0.1f, 0.5f}, Pale(kViolet)).Turn(-55, 0, 0).Sides(8).Fine();
    model.Ball({0, 0.26f, 0.08f}, 0.17f, kWhite).Glow(0.8f).Sides(8).Fine();
}

void KelpStand(ModelBuilder& model, RandomGenerator& random) {
    for (const float x : {-3.8f, -2.0f, 0.0f, 1.7f, 3.6f})
        Weed(model, random, kRight * x + Scatter(random, 1), random.Range(7.0f, 15.0f));
    Coral(model, random, Scatter(random, 3) + kDown * 0.3f, 2.6f);
}

void Cliff(ModelBuilder& model, RandomGenerator& random) {
    // The main stone's centre at 0.2 and radius of 0.8 of this add up to exactly `height` at the
    // crest, before roughening. The coral is rooted a little lower, inside the stone.
    const float height = random.Range(7.0f, 17.0f);
    Stone(model, random, kUp * (0.2f * height), {7, 0.8f * height, 5.5f}).Sides(16);
    Stone(model, random, {5, 1, -2}, {4, height * 0.35f, 3.5f}).Sides(14);
    Coral(model, random, kUp * (height * 0.93f), 3.2f);
}

void Jellyfish(ModelBuilder& model, RandomGenerator& random) {
    const Color color = Pale(random.Value() < 0.5f ? kViolet : kCoral);
    model.Lathe(kZero, {{0, 0.1f}, {1, 0}, {0.9f, 0.5f}, {0.5f, 0.9f}, {0, 1}}, color).Glow(0.8f).Sides(14);
    model.Tube({{0.5f, 0, 0}, {0.6f, -0.8f, 0.1f}, {0.4f, -1.6f, 0}, {0.55f, -2.4f, 0}}, 0.09f, 0.03f, color)
        .Glow(0.8f)
        .Sides(4)
        .Around(5);
}

void Wreck(ModelBuilder& model, RandomGenerator& /*random*/) {
    const Color timber = kEarth.Shaded(0.75f);
    model.At(kUp * 0.4f, Euler(-7, 0, 14));
    // The profile turns back inwards at the rim and drops to 2.4, which forms a deck 0.6 below the
    // gunwale. Stretching z by 2.6 makes a long hull of the round bowl.
    model
        .Lathe(kDown, {{0, 0}, {1.4f, 0.2f}, {2.2f, 1.5f}, {2.4f, 3}, {2.1f, 3}, {2, 2.4f}, {0, 2.4f}},
               timber.Shaded(0.6f))
        .Gradient(kEarth)
        .Scale({1, 1, 2.6f})
        .Sides(16);
    model.Box({0, 2.4f, -3.2f}, {2.6f, 2, 2.4f}, timber, 0.2f);
    model.Ball({1.25f, 2.7f, -3.2f}, 0.36f, kYellow).Glow().Mirror();
    model.Limb({0, 1, 0.8f}, {0, 10, 0.8f}, 0.26f, 0.16f, timber);
    model.Limb({0, 8.4f, -2}, {0, 8.8f, 3.6f}, 0.12f, 0.12f, timber);
    // The quarter turn lays the sail along z, under the yard. Its top corners differ in height,
    // 1.7 and 1.4, to follow the yard's slope.
    model
        .Cushion({0.2f, 7, 0.8f},
                 {{-2.5f, 1.7f}, {2.5f, 1.4f}, {2.2f, -1.8f}, {1, -0.7f}, {0, -2}, {-0.9f, -1}, {-2.3f, -1.5f}}, 0.4f,
                 kCream)
        .Turn(0, 90, 0)
        .Sway(0.3f);
}

void Pinnacle(ModelBuilder& model, RandomGenerator& random, float radius, float height) {
    const float step = 1.15f * radius;
    // Stones are 1.9 radii tall but only 1.15 apart, so they overlap. A radius of 2 and a height
    // of 10 give stones at 0, 2.3, 4.6 and 6.9. The radius must be above zero, or the step would
    // never reach the limit.
    for (int i = 0; static_cast<float>(i) * step < height - radius / 2; ++i) {
        const float y = static_cast<float>(i) * step;
        const float girth = radius * Lerp(1.3f, 0.95f, y / height);
        Stone(model, random, kUp * y + Scatter(random, 0.15f * radius), {girth, 0.95f * radius, girth});
        Coral(model, random, Polar(140 * static_cast<float>(i) + 170, 0.85f * girth, y + 0.3f * radius), 0.7f * radius,
              40);
    }
    Coral(model, random, kUp * (height - 0.5f * radius), 1.2f * radius);
}

// Gives 17 centres from one foot, at x = span, over the top at 1.15 * span, to the other foot. It
// draws no random numbers, so a caller gets the very places that Arch builds on.
std::vector<Vec3> ArchStones(float span) {
    constexpr int kGaps = 16;
    std::vector<Vec3> stones;
    for (int i = 0; i <= kGaps; ++i)
        stones.push_back(Euler(0, 0, 180.0f * static_cast<float>(i) / kGaps) * kRight * Vec3(span, 1.15f * span, 0));
    return stones;
}

void Arch(ModelBuilder& model, RandomGenerator& random, float span, float girth) {
    for (const Vec3 stone : ArchStones(span)) {
        Stone(model, random, stone, Vec3(girth * random.Range(1.0f, 1.2f)));
        // The foot lies about 0.78 girths from the stone's centre, inside even the smallest stone,
        // so the coral never floats.
        Coral(model, random, stone + Vec3(0, 0.5f, -0.6f) * girth, random.Range(0.9f, 1.4f), 20);
    }
}

}  // namespace content::fish
