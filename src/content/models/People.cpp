/*
 * Models the three human characters from a shared upper body, to which each adds its own clothes,
 * colours and, for two of them, legs. The builder keeps the joint and surface last chosen by `On`
 * and `Using`, so the order of the calls decides what a shape moves with and which material it
 * gets. White shapes on the coat and fur surfaces show the colour of those materials, while the
 * plain surface keeps the colours given here.
 */
#include "content/models/Features.h"
#include "content/models/Wardrobe.h"

namespace content {
namespace {

constexpr Color kComplexion = Color::Hex(0xFFCFA6);
constexpr Color kBrown = Color::Hex(0x7A4A32);
// Used as the body's pivot, as its mesh and as the back that markings are laid on, so these cannot
// drift apart.
constexpr Oval kTorso{{0, 0.6f, 0}, {0.23f, 0.27f, 0.19f}};
// Spans heights 0.82 to 1.42. The head's pivot and the hat's place in `Person` are set to suit it,
// and need to move with it.
constexpr Oval kSkull{{0, 1.12f, 0}, {0.32f, 0.3f, 0.3f}};

/// Everything but the legs. The face looks out of `hood`, which is hair when it is drawn on the plain surface.
Creature Person(Surface hoodSurface, Color hood, Color fringe) {
    // Places are in the model's space, and those of limbs are for the right side; the rig mirrors
    // them for the left.
    Creature c{.pivots = {.body = kTorso.centre,
                          .head = {0, 0.84f, 0},
                          .tail = {0, 0.45f, -0.15f},
                          .arm = {0.2f, 0.75f, 0},
                          .leg = {0.11f, 0.42f, 0}},
               .fitting = {.hat = {0, 1.38f, 0},
                           .hatScale = 0.9f,
                           .collar = {0, 0.83f, 0},
                           .collarRadius = 0.16f,
                           .back = kTorso,
                           .backFacing = {0, 0.1f, -1}}};
    ModelBuilder& m = c.model;
    Shape& torso = AddOval(m.On(kBody).Using(kCoat), kTorso);
    // The belly patch goes with the hoodie alone.
    if (hoodSurface == kCoat) m.Using(kFur).Spot(torso, kForward, {40, 42}, kWhite).Fine();
    m.On(kArmR).Using(kCoat).Limb(c.pivots.arm, {0.31f, 0.5f, 0.02f}, 0.075f, 0.065f, kWhite).Sides(6).Mirror(kArmL);
    // Still on `kArmR` from the line above, and copied to the left arm's joint.
    m.Using(kPlain).Ball({0.335f, 0.43f, 0.03f}, 0.07f, kComplexion).Sides(6).Mirror(kArmL);

    Shape& head = m.On(kHead).Using(hoodSurface).Ellipsoid(kSkull.centre, kSkull.radii, hood).Sides(14);
    Shape& face = m.Using(kPlain).Spot(head, {0, -0.15f, 1}, {56, 47}, kComplexion).Sides(16).Glow(0.15f);
    AddCheeks(m, face, {0.66f, -0.36f, 0.8f}, 9);
    m.Ellipsoid({0.1f, 1.29f, 0.22f}, {0.15f, 0.07f, 0.075f}, fringe).Turn(-25, 22, -20).Sides(7).Mirror().Fine();
    AddEyes(c, {0.115f, 1.125f, 0.265f}, 0.088f, 20);
    // The oval is 2% larger than the skull, so the smile lies just in front of the face instead of
    // inside it.
    AddSmile(m, {kSkull.centre, kSkull.radii * 1.02f}, -33, 17, 0.011f);
    return c;
}

void AddLegs(Creature& c, Color trousers, Color shoes) {
    ModelBuilder& m = c.model.On(kLegR).Using(kPlain);
    m.Tube({c.pivots.leg, {0.12f, 0.1f, 0}}, 0.1f, 0.07f, trousers).Mirror(kLegL);
    // The shoe's underside is at 0.07 - 0.075, so the feet meet the ground at the origin's height.
    m.Ellipsoid({0.12f, 0.07f, 0.04f}, {0.09f, 0.075f, 0.145f}, shoes).Sides(8).Mirror(kLegL);
}

}  // namespace

/// A child in a deer hoodie, so that both forms are plainly the same character.
Creature Human() {
    // The hood is on the coat surface, so it changes colour with the skin; the trousers and shoes
    // do not.
    Creature c = Person(kCoat, kWhite, kBrown);
    AddLegs(c, Color::Hex(0x4667B8), palette::kCream);
    ModelBuilder& m = c.model.On(kHead).Using(kCoat);
    m.Ellipsoid({0.37f, 1.24f, -0.02f}, {0.13f, 0.07f, 0.035f}, kWhite).Turn(0, 0, 24).Sides(7).Mirror();
    m.Using(kFur)
        .Tube(Arc({0.17f, 1.34f, 0}, {0.29f, 1.44f, 0}, {0.27f, 1.58f, 0}, 2), 0.04f, 0.028f, kWhite)
        .Sides(5)
        .Mirror();
    m.Tube({{0.25f, 1.44f, 0}, {0.38f, 1.5f, 0}}, 0.03f, 0.022f, kWhite).Sides(5).Mirror().Fine();

    // Still on the fur surface, and close to the tail's pivot, so it wags in place.
    m.On(kTail).Ball({0, 0.44f, -0.19f}, 0.075f, kWhite).Sides(7).Fine();
    return c;
}

Creature Prince() {
    Creature c = Person(kPlain, kBrown, kBrown);
    // There are no skins for this creature, so the rig takes its colours from here.
    c.coat = palette::kBlue;
    c.fur = palette::kYellow;
    AddLegs(c, palette::kCream, kBrown);
    ModelBuilder& m = c.model.On(kBody).Using(kFur);
    m.Torus({0, 0.48f, 0}, 0.2f, 0.035f, kWhite).Scale({1, 1, 0.85f});
    m.Star({0, 0.66f, 0.19f}, 0.075f, kWhite);
    m.Using(kPlain).Torus(c.fitting.collar, 0.16f, 0.055f, kWhite);
    m.Lathe({0, 0.22f, -0.17f}, {{0, 0}, {0.36f, 0}, {0.29f, 0.35f}, {0.16f, 0.62f}}, palette::kCoral)
        .Scale({1, 1, 0.3f})
        .Turn(8, 0, 0);
    // Goes into the creature's own model, not into an outfit, so the crown is part of the body
    // mesh.
    Dress(m, c.fitting, {wardrobe::Crown()});
    return c;
}

Creature Princess() {
    const Color hair = Color::Hex(0xF2803A);
    Creature c = Person(kPlain, hair, hair);
    c.coat = Color::Hex(0xFF8FC0);
    c.fur = palette::kCream;
    ModelBuilder& m = c.model.On(kBody).Using(kCoat);
    // The skirt reaches down to 0.03 and stands in for legs, which this model does not have. Leg
    // motions therefore show nothing.
    m.Lathe(kZero, {{0, 0.03f}, {0.46f, 0.03f}, {0.42f, 0.25f}, {0.3f, 0.46f}, {0.15f, 0.58f}}, kShade)
        .Gradient(kWhite);
    m.Using(kFur).Torus({0, 0.06f, 0}, 0.45f, 0.055f, kWhite);
    m.Torus({0, 0.55f, 0}, 0.21f, 0.035f, kWhite).Scale({1, 1, 0.88f});
    m.On(kArmR).Ball(c.pivots.arm + kRight * 0.03f, 0.1f, kWhite).Mirror(kArmL);
    m.On(kHead).Using(kPlain).Ellipsoid({0.3f, 0.9f, -0.08f}, {0.11f, 0.25f, 0.13f}, hair).Turn(0, 0, 14).Mirror();
    // Has to be set before `Dress`, which reads it: the crown's base radius of 0.17 becomes 0.119
    // here.
    c.fitting.hatScale = 0.7f;
    Dress(m, c.fitting, {wardrobe::Crown()});
    return c;
}

}  // namespace content
