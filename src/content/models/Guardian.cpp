/*
 * Builds a blocky creature in two steps: AddFace models what hangs on the head, eyes and jaw
 * joints, while Guardian sets pivots, gait and colours, calls it, then adds body, arms and legs.
 * Both draw into the same ModelBuilder, whose joint and surface stay as last set. A part moved to
 * another place in the sequence can therefore change joint or colouring.
 */
#include "content/models/Features.h"

namespace content {
namespace {

constexpr int kBevel = 4;

void AddFace(Creature& c) {
    ModelBuilder& m = c.model;
    m.On(kHead).Using(kCoat).Box({0, 1.5f, 0.08f}, {0.98f, 0.62f, 0.74f}, kShade, 0.14f).Gradient(kWhite);
    m.Box({0.24f, 1.69f, 0.48f}, {0.44f, 0.12f, 0.16f}, kWhite.Shaded(0.6f), 0.04f)
        .Turn(0, 0, 18)
        .Sides(kBevel)
        .Mirror();
    m.Box({0, 1.39f, 0.5f}, {0.22f, 0.17f, 0.18f}, kWhite, 0.06f).Sides(kBevel).Fine();
    m.Using(kFur).Torus({0.55f, 1.42f, 0.08f}, 0.12f, 0.045f, kWhite).Turn(90, 0, 0).Sides(8).Mirror().Fine();
    m.Box({0, 1.82f, 0.08f}, {0.9f, 0.12f, 0.68f}, kWhite, 0.04f).Sides(kBevel).Fine();
    for (const float tilt : {-44.0f, -22.0f, 0.0f, 22.0f, 44.0f}) {
        // Each plate sits 0.58 from a centre in the head and is turned by the same tilt, so it
        // points outward: the middle one is at y = 2.08, the outermost at y = 1.92.
        m.Using(kPlain)
            .Cushion(Vec3(0, 1.5f, 0.05f) + Euler(0, 0, tilt) * kUp * 0.58f,
                     {{0, 0.22f}, {0.12f, 0.03f}, {0, -0.3f}, {-0.12f, 0.03f}}, 0.14f, palette::kMint)
            .Turn(0, 0, tilt)
            .Glow(0.25f);
    }
    m.Box({0, 1.14f, 0.28f}, {0.66f, 0.22f, 0.26f}, palette::kDanger.Shaded(0.6f), 0.04f).Sides(kBevel).Glow();
    for (const float x : {0.07f, 0.2f}) {
        m.Box({x, 1.17f, 0.41f}, {0.11f, 0.11f, 0.06f}, palette::kCream, 0.02f).Sides(kBevel).Mirror().Fine();
    }

    // The eyes are made here and not by AddEyes, so the eyes pivot in Guardian is written by hand
    // and has to match this y and z.
    Shape& eye = m.On(kEyes).Ellipsoid({0.24f, 1.54f, 0.44f}, {0.16f, 0.15f, 0.08f}, palette::kYellow).Glow().Mirror();
    m.Spot(m.Spot(eye, {-0.2f, 0, 1}, {32, 34}, palette::kDanger), {-0.2f, 0, 1}, {13, 17}, palette::kInk).Fine();

    // The jaw's pivot is near its back, at z = -0.1, so turning it drops the front edge and
    // uncovers the glowing mouth, which stays on the head.
    m.On(kJaw).Using(kCoat).Box({0, 0.98f, 0.2f}, {0.9f, 0.2f, 0.7f}, kWhite, 0.07f).Sides(kBevel);
    m.Using(kPlain).Cone({0.33f, 1.06f, 0.48f}, 0.07f, 0.24f, palette::kCream).Turn(8, 0, -10).Sides(6).Mirror();
}

}  // namespace

Creature Guardian() {
    Creature c{.pivots = {.body = {0, 0.7f, 0},
                          .head = {0, 1.05f, 0},
                          .eyes = {0, 1.54f, 0.44f},
                          .jaw = {0, 1.05f, -0.1f},
                          .arm = {0.55f, 0.98f, -0.05f},
                          .leg = {0.24f, 0.42f, 0}},
               .gait = {.stride = 0.62f, .legSwing = 38, .armSwing = 45, .bounce = 0.1f, .roll = 9, .lean = 10},
               .coat = Color::Hex(0x9CA3BE),
               .fur = Color::Hex(0xFFC24A)};
    ModelBuilder& m = c.model;
    AddFace(c);
    m.On(kBody).Using(kCoat).Box({0, 0.83f, -0.04f}, {0.84f, 0.94f, 0.6f}, kShade, 0.16f).Sides(kBevel);
    m.Using(kFur).Box({0, 0.47f, -0.04f}, {0.88f, 0.13f, 0.64f}, kWhite, 0.05f).Sides(kBevel).Fine();
    // The body's front is at z = 0.26 and its back at -0.34, so both stars are centred 0.01
    // outside it and are not buried.
    m.Using(kPlain).Star({0, 0.7f, 0.27f}, 0.15f, palette::kDanger, 4).Glow();
    m.Star({0, 0.8f, -0.35f}, 0.2f, palette::kDanger, 4).Glow();

    // The surface is still plain from the stars, so the shoulder patch stays green under any skin.
    m.On(kArmR)
        .Ellipsoid({0.62f, 1.1f, -0.05f}, {0.2f, 0.09f, 0.2f}, palette::kGrass.Shaded(0.7f))
        .Turn(0, 0, -22)
        .Sides(7)
        .Mirror(kArmL)
        .Fine();
    m.Using(kCoat).Limb({0.6f, 0.95f, -0.05f}, {0.72f, 0.55f, 0}, 0.2f, 0.12f, kShade).Sides(6).Faceted().Mirror(kArmL);
    m.Box({0.75f, 0.38f, 0.04f}, Vec3(0.38f), kWhite, 0.1f).Sides(kBevel).Mirror(kArmL);
    m.On(kLegR).Box({0.25f, 0.2f, 0.03f}, {0.34f, 0.4f, 0.44f}, kWhite, 0.08f).Sides(kBevel).Mirror(kLegL);
    return c;
}

}  // namespace content
