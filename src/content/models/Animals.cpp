/*
 * Builds five of the cast: each function fills a Creature with pivots, fitting and gait, then adds
 * shapes to the ModelBuilder inside it and returns it by value. On and Using choose the joint and
 * the surface for the shapes that follow until they are changed, so the order of calls decides
 * what moves with what and which parts a skin colours. Limbs are modelled on the right and
 * mirrored to the left joint. AddEyes also sets the eye pivot, which the pivot lists here leave
 * out.
 */
#include "content/models/Features.h"

namespace content {
namespace {

using palette::kCream;
using palette::kInk;

/// `fan` is how far ahead of the hip the foot stands.
void AddSpiderLegs(ModelBuilder& m, Joint left, Vec3 hip, float fan) {
    // The further a leg fans out, the nearer its foot comes to the middle: a fan of 0.45 puts it
    // at x = 0.665, one of 0.16 at x = 0.752.
    const Vec3 foot{0.8f - std::abs(fan) * 0.3f, 0.07f, hip.z + fan};
    const Vec3 knee{foot.x * 0.78f, 0.76f, hip.z + fan * 0.65f};
    const Vec3 shin{foot.x * 0.97f, 0.58f, hip.z + fan * 0.9f};
    // The hip is that of the right side, and left + 1 is the right joint because Joint lists each
    // left one just before its right one. Mirror(left) then hangs the copy on the left joint.
    m.On(left + 1).Using(kCoat);
    m.Tube({hip, knee, shin, foot}, 0.078f, 0.05f, kShade.Shaded(0.95f)).Sides(5).Mirror(left);
    m.Using(kFur).Ellipsoid(foot, {0.085f, 0.08f, 0.1f}, kWhite).Sides(6).Mirror(left).Fine();
}

void AddWebbedFoot(ModelBuilder& m, Joint left, Vec3 centre, float size, float yaw) {
    // Drawn upright, with the heel at negative y and three toe tips at positive y; the turn of 90
    // degrees below lays it flat with the toes towards +z. A size of 0.16 makes it 0.288 long.
    std::vector<Vec2> outline{{0, -0.6f}, {-0.5f, -0.2f}, {-0.95f, 0.85f}, {-0.4f, 0.9f},
                              {0, 1.2f},  {0.4f, 0.9f},   {0.95f, 0.85f},  {0.5f, -0.2f}};
    for (Vec2& point : outline) point *= size;
    m.Using(kFur).Cushion(centre, outline, 0.13f, kWhite).Turn(90, yaw, 0).Mirror(left);
}

void AddToes(ModelBuilder& m, Joint left, Vec3 heel, float length, float yaw) {
    for (const float fan : {-38.0f, 0.0f, 38.0f}) {
        // Toes spread 38 degrees to either side of yaw, so a yaw of 40 points them at 2, 40 and 78
        // degrees: outward on the right foot and, through the mirror, on the left.
        const Vec3 tip = heel + Euler(0, yaw + fan, 0) * kForward * length;
        Shape& toe = m.Using(kFur).Tube({heel, tip}, 0.035f, 0.055f, kWhite).Sides(5).Mirror(left);
        if (fan != 0) toe.Fine();
    }
}

void AddDeerLegs(ModelBuilder& m, Joint left, Vec3 hip, float thigh) {
    // The hoof is right under the hip, so the leg is vertical. The limb starts 0.1 up and the hoof
    // cone is 0.12 high, which hides the lower end of the limb inside it.
    const Vec3 hoof{hip.x, 0, hip.z};
    m.On(left + 1)
        .Using(kCoat)
        .Limb(hoof + kUp * 0.1f, hip, 0.05f, thigh, kShade)
        .Gradient(kWhite)
        .Sides(7)
        .Mirror(left);
    m.Using(kPlain).Cone(hoof, 0.078f, 0.12f, Color::Hex(0x54384A), 0.055f).Sides(6).Mirror(left).Fine();
}

}  // namespace

Creature Spider() {
    const Oval head{{0, 0.66f, 0.24f}, {0.39f, 0.35f, 0.34f}};
    const Oval abdomen{{0, 0.8f, -0.38f}, {0.45f, 0.43f, 0.48f}};
    // These legs stick out sideways, so a swing turns them about the vertical axis: 40 degrees of
    // swing become a yaw of -20, which carries a right foot forward.
    const LimbAxes splayed{.swing = {0, -0.5f, 0}, .spread = {0, 0, 0.4f}};
    // The abdomen hangs on kTail and not on the body, so backJoint has to name that joint for
    // markings to move with it.
    Creature c{.pivots = {.body = {0, 0.6f, 0},
                          .head = {0, 0.6f, 0.1f},
                          .tail = {0, 0.65f, -0.05f},
                          .arm = {0.24f, 0.5f, 0.2f},
                          .leg = {0.24f, 0.52f, -0.2f},
                          .midFront = {0.26f, 0.5f, 0.07f},
                          .midBack = {0.26f, 0.5f, -0.07f}},
               .fitting = {.hat = {0, 0.96f, 0.24f}, .hatScale = 1.25f, .back = abdomen, .backJoint = kTail},
               .gait = {.stride = 0.32f,
                        .legSwing = 40,
                        .armSwing = 40,
                        .bounce = 0.035f,
                        .lean = 3,
                        .rearing = 75,
                        .arms = splayed,
                        .legs = splayed}};
    ModelBuilder& m = c.model;
    AddOval(m.On(kTail).Using(kCoat), abdomen).Sides(14);
    // The base is pushed 0.04 into the abdomen, so that no gap shows, and the turn of -95 degrees
    // points the cone backwards and slightly down.
    m.Using(kFur).Cone(abdomen.At(180, -8) + kForward * 0.04f, 0.11f, 0.16f, kWhite).Turn(-95, 0, 0).Fine();
    m.On(kBody).Torus({0, 0.66f, 0.02f}, 0.27f, 0.09f, kWhite).Turn(90, 0, 0).Sides(10).Fine();

    // The reference is used after AddEyes has added more shapes, so it relies on the builder
    // keeping its shapes in place.
    Shape& face = AddOval(m.On(kHead).Using(kCoat), head).Sides(14);
    AddEyes(c, {0.155f, 0.73f, 0.5f}, 0.15f, 16);
    AddCheeks(m, face, {0.8f, -0.25f, 0.75f});
    AddSmile(m, head, -27, 24);
    m.Cone(head.At(13, -24), 0.032f, 0.09f, kWhite).Turn(170, 0, 0).Sides(5).Mirror().Fine();

    // The feet come down at z = 0.65, 0.23, -0.23 and -0.65, nearly evenly spaced. The front pair
    // hangs on the arm joints, so the gait's arm settings apply to it.
    AddSpiderLegs(m, kArmL, c.pivots.arm, 0.45f);
    AddSpiderLegs(m, kMidFrontL, c.pivots.midFront, 0.16f);
    AddSpiderLegs(m, kMidBackL, c.pivots.midBack, -0.16f);
    AddSpiderLegs(m, kLegL, c.pivots.leg, -0.45f);
    return c;
}

Creature Frog() {
    const Oval body{{0, 0.48f, -0.08f}, {0.4f, 0.42f, 0.41f}};
    const Oval head{{0, 0.87f, 0.1f}, {0.47f, 0.29f, 0.37f}};
    Creature c{.pivots = {.body = body.centre,
                          .head = {0, 0.72f, 0.02f},
                          .arm = {0.29f, 0.56f, 0.17f},
                          .leg = {0.3f, 0.4f, -0.16f}},
               .fitting = {.hat = {0, 1.21f, -0.02f},
                           .hatScale = 1.15f,
                           .collar = {0, 0.67f, 0.01f},
                           .collarRadius = 0.37f,
                           .collarTilt = 12,
                           .back = body,
                           .backFacing = {0, 0.3f, -1}},
               .gait = {.stride = 0.46f,
                        .legSwing = 42,
                        .armSwing = 35,
                        .bounce = 0.24f,
                        .roll = 0,
                        .lean = 10,
                        .hops = true,
                        .rearing = 20,
                        .kick = 1.8f}};
    ModelBuilder& m = c.model;
    Shape& torso = AddOval(m.On(kBody).Using(kCoat), body);
    // Plain, so that the belly stays cream under any skin.
    m.Using(kPlain).Spot(torso, {0, -0.15f, 1}, {40, 46}, kCream);

    Shape& face = AddOval(m.On(kHead).Using(kCoat), head).Sides(16);
    // These domes reach y = 1.315, above the head's top at 1.16, and carry the eyes. They have to
    // come before AddEyes, while the coat is still selected.
    m.Ellipsoid({0.25f, 1.12f, 0.16f}, {0.185f, 0.195f, 0.16f}, kWhite).Mirror();
    AddEyes(c, {0.255f, 1.13f, 0.255f}, 0.148f);
    AddCheeks(m, face, {0.85f, 0.2f, 0.7f});
    AddSmile(m, head, -14, 40, 0.017f);
    for (const float side : {-0.12f, 0.12f}) m.Spot(face, {side, 0.32f, 1}, {2, 3}, kInk).Sides(5).Fine();

    m.On(kArmR).Using(kCoat).Limb(c.pivots.arm, {0.3f, 0.08f, 0.32f}, 0.085f, 0.055f, kWhite).Mirror(kArmL);
    AddToes(m, kArmL, {0.3f, 0.05f, 0.31f}, 0.13f, 5);
    AddOval(m.On(kLegR).Using(kCoat), {{0.41f, 0.29f, -0.12f}, {0.16f, 0.25f, 0.29f}}).Turn(-20, 20, -10).Mirror(kLegL);
    AddToes(m, kLegL, {0.44f, 0.05f, -0.1f}, 0.25f, 40);
    return c;
}

Creature Goose() {
    const Oval body{{0, 0.56f, -0.06f}, {0.35f, 0.32f, 0.45f}};
    const Oval head{{0, 1.3f, 0.27f}, {0.235f, 0.23f, 0.24f}};
    Creature c{.pivots = {.body = body.centre,
                          .head = {0, 0.72f, 0.2f},
                          .jaw = {0, 1.21f, 0.42f},
                          .tail = {0, 0.62f, -0.38f},
                          .arm = {0.27f, 0.76f, 0.04f},
                          .leg = {0.15f, 0.36f, -0.02f}},
               .fitting = {.hat = {0, 1.49f, 0.25f},
                           .hatScale = 0.85f,
                           .collar = {0, 0.95f, 0.24f},
                           .collarRadius = 0.13f,
                           .back = body,
                           .backFacing = {0, 1, -0.35f}},
               .gait = {.stride = 0.42f,
                        .legSwing = 52,
                        .armSwing = 12,
                        .bounce = 0.05f,
                        .roll = 9,
                        .lean = 8,
                        .rearing = 30,
                        .reach = 1.7f}};
    ModelBuilder& m = c.model;
    AddOval(m.On(kBody).Using(kCoat), body).Sides(14);
    m.On(kTail).Ellipsoid({0, 0.76f, -0.52f}, {0.1f, 0.06f, 0.22f}, kWhite).Turn(42, 0, 0).Sides(7);
    m.Ellipsoid({0.11f, 0.71f, -0.49f}, {0.08f, 0.05f, 0.18f}, kWhite).Turn(36, -28, 0).Sides(6).Mirror().Fine();

    // The neck belongs to the head joint, so neck and head turn as one about y = 0.72. It starts
    // lower, at 0.62 and inside the body, which hides its end as it turns.
    m.On(kHead).Tube(Arc({0, 0.62f, 0.18f}, {0, 0.9f, 0.28f}, {0, 1.2f, 0.24f}, 3), 0.17f, 0.1f, kWhite).Sides(10);
    Shape& face = m.Ellipsoid(head.centre, head.radii, kWhite).Sides(13);
    AddEyes(c, {0.11f, 1.365f, 0.425f}, 0.1f, 24);
    AddCheeks(m, face, {1, -0.3f, 0.6f}, 14);
    m.Using(kFur).Ellipsoid({0, 1.24f, 0.54f}, {0.115f, 0.052f, 0.16f}, kWhite).Turn(6, 0, 0);
    m.On(kJaw).Ellipsoid({0, 1.19f, 0.51f}, {0.09f, 0.03f, 0.14f}, kShade).Sides(6).Fine();

    m.On(kArmR).Using(kCoat);
    m.Ellipsoid({0.36f, 0.6f, -0.02f}, {0.06f, 0.21f, 0.2f}, kWhite).Turn(25, 0, 12).Mirror(kArmL);
    for (const float sweep : {35.0f, 65.0f}) {
        // Each feather is moved 0.2 from a point on the wing, in the direction that it is then
        // turned to. At 35 degrees that is 0.164 down and 0.115 back, at 65 degrees 0.085 down and
        // 0.181 back, so the two fan out behind the wing.
        const Vec3 centre = Vec3(0.385f, 0.62f, -0.02f) + Euler(sweep, 0, 0) * kDown * 0.2f;
        m.Ellipsoid(centre, {0.035f, 0.19f, 0.08f}, kShade)
            .Gradient(kWhite)
            .Turn(sweep, 0, 0)
            .Sides(6)
            .Mirror(kArmL)
            .Fine();
    }
    m.On(kLegR).Using(kFur).Tube({c.pivots.leg, {0.16f, 0.04f, 0}}, 0.045f, 0.035f, kWhite).Mirror(kLegL);
    AddWebbedFoot(m, kLegL, {0.16f, 0.04f, 0.05f}, 0.16f, 12);
    return c;
}

Creature Deer() {
    const Oval body{{0, 0.66f, -0.08f}, {0.27f, 0.26f, 0.44f}};
    const Oval head{{0, 1.15f, 0.33f}, {0.28f, 0.25f, 0.26f}};
    const LimbAxes stiff{.swing = {-0.85f, 0, 0}, .spread = {0, 0, 0.3f}};
    Creature c{.pivots = {.body = body.centre,
                          .head = {0, 0.78f, 0.2f},
                          .tail = {0, 0.78f, -0.46f},
                          .arm = {0.15f, 0.58f, 0.18f},
                          .leg = {0.16f, 0.6f, -0.32f}},
               .fitting = {.hat = {0, 1.37f, 0.34f},
                           .hatScale = 0.75f,
                           .collar = {0, 0.89f, 0.25f},
                           .collarRadius = 0.16f,
                           .collarTilt = 22,
                           .back = body,
                           .backFacing = {0, 1, -0.35f}},
               .gait = {.stride = 0.48f,
                        .bounce = 0.16f,
                        .roll = 0,
                        .lean = 0,
                        .hops = true,
                        .rearing = 60,
                        .arms = stiff,
                        .legs = stiff}};
    ModelBuilder& m = c.model;
    Shape& torso = AddOval(m.On(kBody).Using(kCoat), body);
    m.Using(kFur).Spot(torso, {0, 0, -1}, {36, 40}, kWhite).Sides(10).Fine();
    m.On(kTail).Ellipsoid({0, 0.87f, -0.53f}, {0.085f, 0.14f, 0.07f}, kWhite).Turn(-30, 0, 0).Sides(7);
    AddDeerLegs(m, kArmL, c.pivots.arm, 0.09f);
    AddDeerLegs(m, kLegL, c.pivots.leg, 0.125f);

    m.On(kHead).Using(kCoat).Tube({{0, 0.7f, 0.17f}, {0, 1.05f, 0.3f}}, 0.17f, 0.12f, kWhite).Sides(9);
    m.Ellipsoid(head.centre, head.radii, kWhite).Sides(13);
    Shape& ear = m.Ellipsoid({0.36f, 1.28f, 0.27f}, {0.17f, 0.085f, 0.04f}, kWhite).Turn(0, 0, 24).Sides(8).Mirror();
    m.Using(kPlain).Spot(ear, kForward, {40, 36}, kBlush).Sides(8).Fine();
    const Oval muzzle{{0, 1.06f, 0.54f}, {0.135f, 0.1f, 0.14f}};
    m.Using(kFur).Ellipsoid(muzzle.centre, muzzle.radii, kWhite);
    m.Tube(Arc({0.12f, 1.33f, 0.28f}, {0.3f, 1.48f, 0.22f}, {0.26f, 1.7f, 0.22f}, 3), 0.045f, 0.028f, kWhite)
        .Sides(5)
        .Mirror();
    m.Tube({{0.24f, 1.48f, 0.24f}, {0.41f, 1.58f, 0.24f}}, 0.034f, 0.024f, kWhite).Sides(5).Mirror().Fine();
    // Antlers and muzzle come before this call because it switches the surface to plain; nose and
    // smile come after it, so that they keep their dark colours under any skin.
    AddEyes(c, {0.125f, 1.21f, 0.505f}, 0.105f, 22);
    m.Ellipsoid(muzzle.At(0, 28), {0.055f, 0.04f, 0.04f}, kInk).Sides(6).Fine();
    // The mouth follows the muzzle, since the head's own surface lies behind it there and the line
    // would be hidden.
    AddSmile(m, muzzle, -24, 34, 0.009f);
    return c;
}

Creature Monkey() {
    const Oval body{{0, 0.56f, 0}, {0.24f, 0.28f, 0.21f}};
    const Oval head{{0, 1.06f, 0.03f}, {0.32f, 0.29f, 0.28f}};
    const Oval muzzle{{0, 0.96f, 0.2f}, {0.2f, 0.125f, 0.15f}};
    Creature c{.pivots = {.body = body.centre,
                          .head = {0, 0.82f, 0},
                          .tail = {0, 0.42f, -0.17f},
                          .arm = {0.21f, 0.73f, 0},
                          .leg = {0.12f, 0.38f, 0}},
               .fitting = {.hat = {0, 1.31f, 0.03f}, .collar = {0, 0.79f, 0}, .collarRadius = 0.17f, .back = body},
               .gait = {.stride = 0.46f, .armSwing = 65, .roll = 6, .lean = 14, .reach = 1.55f},
               .coat = Color::Hex(0xB9733F),
               .fur = Color::Hex(0xFFD9A8)};
    ModelBuilder& m = c.model;
    Shape& torso = AddOval(m.On(kBody).Using(kCoat), body);
    m.Using(kFur).Spot(torso, kForward, {40, 42}, kWhite).Sides(10);
    m.Using(kPlain).Torus(c.fitting.collar, 0.16f, 0.05f, palette::kYellow).Sides(9).Fine();
    // The tail starts at its own pivot, so it stays attached as it swings. From the fourth point
    // on, z is fixed at -0.54, so the curl lies in one upright plane behind the body.
    m.On(kTail)
        .Using(kCoat)
        .Tube({c.pivots.tail,
               {0, 0.38f, -0.38f},
               {0.05f, 0.5f, -0.52f},
               {0.12f, 0.72f, -0.54f},
               {0.24f, 0.86f, -0.54f},
               {0.36f, 0.8f, -0.54f},
               {0.35f, 0.68f, -0.54f},
               {0.26f, 0.67f, -0.54f}},
              0.055f, 0.05f, kShade)
        .Sides(5);
    m.Using(kFur).Ball({0.25f, 0.67f, -0.54f}, 0.085f, kWhite).Sides(7);

    m.On(kHead).Using(kCoat).Ellipsoid(head.centre, head.radii, kWhite).Sides(14);
    m.Cone({0, 1.31f, 0.06f}, 0.07f, 0.17f, kWhite).Turn(20, 0, -14).Sides(5).Fine();
    Shape& ear = m.Ellipsoid({0.37f, 1.08f, 0}, {0.125f, 0.13f, 0.055f}, kWhite).Mirror();
    m.Using(kFur).Spot(ear, kForward, {40, 40}, kWhite).Sides(8).Fine();
    m.Ellipsoid({0.1f, 1.1f, 0.19f}, {0.145f, 0.16f, 0.12f}, kWhite).Mirror();
    m.Ellipsoid(muzzle.centre, muzzle.radii, kWhite);
    AddEyes(c, {0.105f, 1.125f, 0.275f}, 0.092f, 12);
    m.Ellipsoid(muzzle.At(0, 30), {0.035f, 0.02f, 0.02f}, kInk).Sides(5).Fine();
    AddSmile(m, muzzle, -16, 36, 0.011f);

    // The arm ends exactly at kMonkeyHand, where a rope is held, so moving that constant moves arm
    // and hand together.
    m.On(kArmR)
        .Using(kCoat)
        .Tube(Arc(c.pivots.arm, {0.36f, 0.62f, -0.03f}, kMonkeyHand, 2), 0.07f, 0.055f, kWhite)
        .Mirror(kArmL);
    m.Using(kFur).Ball(kMonkeyHand, 0.085f, kWhite).Sides(7).Mirror(kArmL);
    m.On(kLegR).Using(kCoat).Tube({c.pivots.leg, {0.15f, 0.08f, 0}}, 0.095f, 0.06f, kWhite).Mirror(kLegL);
    // The leg above ends inside this ellipsoid but has its own numbers, so a change to kMonkeyFoot
    // needs one there too.
    m.Using(kFur).Ellipsoid(kMonkeyFoot, {0.09f, 0.06f, 0.15f}, kWhite).Sides(7).Mirror(kLegL);
    return c;
}

}  // namespace content
