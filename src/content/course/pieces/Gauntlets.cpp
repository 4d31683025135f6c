// Straight floors with a row of hazards across them, each to be timed.
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Pieces.h"
#include "content/course/pieces/Timing.h"
#include "content/screens/Flourish.h"
#include "engine/core/Time.h"

namespace content {
namespace {

using namespace palette;

/// Makes the `index`th hazard of a walkway, over the point `at` of its floor.
using HazardMaker = std::function<Threat(Vec3 at, int index)>;

/// A straight floor with hazards across it and a place to wait between each two.
void LayWalkway(Piece& piece, float width, const HazardMaker& make) {
    // The pitch is the distance between two waiting places, with a hazard halfway. The margin is
    // kept before the first place and after the last.
    constexpr float kPitch = 4.2f, kMargin = 1;
    const int count = piece.Count("count", 3);
    // Three hazards give 4.2 * 3 + 2 = 14.6: places to wait at 1, 5.2, 9.4 and 13.6, hazards at
    // 3.1, 7.3 and 11.5.
    const float length = kPitch * static_cast<float>(count) + 2 * kMargin;
    piece.Floor({0, 0, length / 2}, {.size = {width, length}});
    Vec3 from(0, 0, kMargin);
    // The first waiting place is laid here because the loop deals in crossings, which lead from
    // one place to the next.
    piece.Step(from, kSpot);
    for (int i = 0; i < count; ++i, from.z += kPitch) {
        // `make` builds the hazard at once and returns its threat, a function kept for later. It
        // tells whether a body with its feet at a point would be in danger `ahead` seconds from
        // now.
        TimedStep(piece, from, from + kForward * kPitch, make(from + kForward * kPitch / 2.0f, i));
    }
    piece.End({0, 0, length});
}

/// Deadly hammers that swing across the way.
void Hammers(Piece& piece) {
    // The pivot is at 4.2 + 0.6 + 0.15 = 4.95, so the head clears the floor by 0.15 at its lowest.
    constexpr float kArm = 4.2f, kSwing = 55, kHeadRadius = 0.6f, kHeadLength = 1.5f,
                    kPivot = kArm + kHeadRadius + 0.15f;
    // Half of it is 4.8. At the end of a swing the outermost point of the head is about 4.36 from
    // the middle, so it stays inside the frame.
    constexpr float kFrameWidth = 9.6f;
    const float seconds = piece.Size("seconds", 1.8f);
    // The maker may capture by reference, as it is called before LayWalkway returns. The threats
    // that it hands back outlive this call and therefore copy what they need. The same holds for
    // the other gauntlets.
    LayWalkway(piece, piece.Size("width", 2.6f), [&](Vec3 at, int index) -> Threat {
        DrawArch(piece.decor, at, {kFrameWidth, kPivot}, kSteel);
        piece.decor.Box(at + kDown * 0.6f, {kFrameWidth + 0.7f, 0.4f, 0.5f}, kSteel, 0.1f).Sides(4);
        piece.decor.Box(at, {2, 0.05f, 2 * kHeadRadius}, kIron, 0);
        SceneObject& hammer = AddKiller(piece, "Hammer", at + kUp * kPivot);
        // It starts at one end of the swing. The shuttle below turns it by twice the angle, to the
        // other end.
        hammer.transform.SetLocalEulerAngles({0, 0, -kSwing});
        ModelBuilder model;
        model.Cylinder(kDown * kArm, 0.1f, kArm, kCream).Sides(6);
        // A cylinder grows upwards from its base, so the base is put half a head to the right and
        // the quarter turn lays the head from there to the left, centred on the arm.
        model.At({kHeadLength / 2, -kArm, 0}, Euler(0, 0, 90));
        model.Cylinder(kZero, kHeadRadius, kHeadLength, kDanger, 0.14f).Sides(12).Glow(0.5f);
        model.Cylinder(kUp * (kHeadLength / 2 - 0.2f), kHeadRadius + 0.03f, 0.4f, kCream).Sides(12);
        Show(hammer, model);
        hammer.Add<CylinderCollider>(kHeadRadius, kHeadLength, Axis::X).center = kDown * kArm;

        // The lag grows by 0.3 with each hammer, so that they don't swing in step.
        const Ref<Shuttle> swing = Shuttle::AddTo(
            hammer, {.turn = kForward * 2.0f * kSwing, .seconds = seconds, .lag = 0.3f * static_cast<float>(index)});
        return [=](Vec3 feet, float ahead) {
            // The hammer swings in the plane of `at`, so someone far enough before or behind it is
            // out of reach at any moment.
            if (std::abs(feet.z - at.z) > kHeadRadius + kBodyClearance) return false;
            // How far the head is from the middle. Along is the share of the swing that is done:
            // 0.5 gives an angle of 0, while 0 and 1 give 55 degrees and about 3.44 to either
            // side. The feet's own x is not looked at: the walker is taken to be in the middle of
            // the way.
            const float aside = kArm * std::sin(Radians(kSwing * (2 * swing->Along(ahead) - 1)));
            return std::abs(aside) < kHeadLength / 2 + kBodyClearance + 0.1f;
        };
    });
}

/// Rams that shove whoever is in front of them off the way.
void Pushers(Piece& piece) {
    constexpr float kHeight = 1.5f, kDepth = 1.6f, kRest = 0.8f;
    const float width = piece.Size("width", 2.6f);
    const float seconds = piece.Size("seconds", 1.1f);
    LayWalkway(piece, width, [&](Vec3 at, int index) -> Threat {
        // With the default width a ram is 2.9 long, longer than the way is wide, and successive
        // rams come from opposite sides.
        const float side = Alternate(index), reach = width + 0.3f;
        // The front of the ram at rest, 0.1 outside the edge of the floor.
        const Vec3 home = at + kRight * side * (width / 2 + 0.1f);
        piece.Block(home + Vec3(side * (reach / 2 + 0.4f), -0.7f, 0), {reach, kHeight + 1, kDepth + 0.4f});
        SceneObject& ram = piece.Device("Ram", home + kUp * (kHeight / 2 + 0.03f));
        // The body lies wholly behind the object's origin, so the origin is the ram's front, and
        // moving the object moves that front.
        const Vec3 body(side * reach / 2, 0, 0);
        ModelBuilder model;
        model.Box(body, {reach - 0.1f, kHeight - 0.15f, kDepth - 0.15f}, kSteel).Sides(4);
        model.Box(kRight * side * 0.18f, {0.36f, kHeight, kDepth}, kYellow, 0.12f).Sides(4);
        DrawChevron(model, {side * 1.1f, 0, -kDepth / 2 + 0.06f}, 0, 0.8f, kYellow)
            .Turn(-90, 0, 0)
            .Turn(0, 0, side * 90);
        Show(ram, model);
        ram.Add<BoxCollider>(Vec3(reach, kHeight, kDepth), body);

        // The stroke is the width of the way: with 2.6 the front goes from 1.4 on one side to 1.2
        // on the other, just short of the far edge.
        const Ref<Shuttle> stroke = Shuttle::AddTo(ram, {.move = kRight * -side * width,
                                                         .seconds = seconds,
                                                         .rest = kRest,
                                                         .lag = 0.3f * static_cast<float>(index)});
        return [=](Vec3 feet, float ahead) {
            // Danger begins when the front has gone half the width less the clearance, about when
            // it reaches a body in the middle of the way.
            return std::abs(feet.z - at.z) < kDepth / 2 + kBodyClearance &&
                   stroke->Along(ahead) * width > width / 2 - kBodyClearance;
        };
    });
}

/// Little windmills on alternate sides, whose deadly sails chop through the way.
void Sails(Piece& piece) {
    // The hub is 3 from the middle of the way and a sail is 4.6 long, so it sweeps across the
    // whole of a floor of the default width.
    constexpr float kLength = 4.6f, kHalfWidth = 0.5f, kHalfDepth = 0.1f, kAside = 3, kHubHeight = 0.9f;
    constexpr float kPitch = 120, kTowerBehind = 1.1f;
    const float speed = piece.Size("speed", 42), width = piece.Size("width", 2.6f);
    LayWalkway(piece, width, [&](Vec3 at, int index) -> Threat {
        const float side = Alternate(index);
        const Vec3 hub = at + Vec3(side * kAside, kHubHeight, 0);
        piece.decor.Box(at, {width + 0.2f, 0.05f, 0.7f}, kIron, 0);
        piece.decor.At(hub + kForward * kTowerBehind);
        piece.decor.Cone(kDown * 3.4f, 0.95f, 3.6f, kCream, 0.65f).Sides(10);
        piece.decor.Cone(kUp * 0.2f, 0.9f, 1.2f, kSteel).Sides(10);
        piece.decor.Cylinder(kZero, 0.15f, kTowerBehind, kIron).Turn(-90, 0, 0).Sides(6);
        piece.decor.Box({-side * kAside / 2, -kHubHeight - 0.5f, 0}, {kAside, 0.35f, 0.5f}, kSteel, 0);
        piece.decor.At();

        SceneObject& rotor = AddKiller(piece, "Sails", hub);
        ModelBuilder model;
        model.Ball(kZero, 0.4f, kDanger).Sides(8).Glow(0.5f);
        // The angles are 0, 120 and 240, so there are three sails. Each trigger is a child turned
        // like the sail it belongs to, and the rotor carries both round. The threat below steps
        // through the same angles.
        for (float angle = 0; angle < 360; angle += kPitch) {
            DrawSail(model.At(kZero, Euler(0, 0, angle)), kLength, kDanger);
            AddTrigger(rotor.AddChild("Sail", kZero, Euler(0, 0, angle)), kZero,
                       {2 * kHalfWidth, kLength, 2 * kHalfDepth});
        }
        Show(rotor, model);
        // `speed` is in degrees a second: at 42 a full turn takes about 8.6 seconds. `side` sets
        // the direction, here and in the threat.
        AddMotion(rotor).Loop().Rotate(kForward * 360.0f * side, 360 / speed);

        return [=, turning = Ref(rotor.transform)](Vec3 feet, float ahead) {
            if (std::abs(feet.z - at.z) > kHalfDepth + kBodyClearance) return false;
            // Starts from the rotation at the time of the call and adds the turning to come: with
            // `ahead` at 0.5 that is 21 degrees more.
            const Quat pose = turning->LocalRotation() * Euler(0, 0, side * speed * ahead);
            for (float angle = 0; angle < 360; angle += kPitch) {
                // Undoing the sail's rotation puts the middle of the body into a frame where the
                // sail points up from the hub. It is then enough to compare x with the sail's half
                // width.
                const Vec3 body = Inverse(pose * Euler(0, 0, angle)) * (feet + kUp * kBodyClearance - hub);
                // A sail extends from the hub one way, so a body below the hub in this frame is on
                // its far side. The length isn't tested: the far edge of a default floor is 4.3
                // away sideways, within a sail's reach.
                if (body.y > 0 && std::abs(body.x) < kHalfWidth + kBodyClearance + 0.1f) return true;
            }
            return false;
        };
    });
}

/// Facing back along the course, at whoever comes.
void DrawWasp(ModelBuilder& model) {
    // Bands that repeat every 0.5 along the body, 0.2 dark and 0.3 bright: 0 gives 0.1 and is
    // dark, 0.2 gives 0.3 and is bright.
    const auto stripes = [](Vec3 point, Vec3) { return Repeat(point.y + 0.1f, 0.5f) < 0.2f ? kInk : kDanger; };
    // The ellipsoid is longest along y, and the quarter turn about x lays it along the course. The
    // stripes are measured along that same y.
    model.Ellipsoid({0, 0, 0.15f}, {0.45f, 0.6f, 0.45f}, kDanger).Turn(90, 0, 0).Paint(stripes).Sides(16).Glow(0.4f);
    model.Cone({0, 0, 0.7f}, 0.1f, 0.4f, kInk).Turn(90, 0, 0).Sides(5);
    model.Ball({0, 0.12f, -0.45f}, 0.36f, kDanger).Sides(10).Glow(0.4f);
    model.Ball({0.16f, 0.2f, -0.7f}, 0.14f, kWhite).Sides(8).Mirror();
    model.Ball({0.15f, 0.19f, -0.81f}, 0.07f, kInk).Sides(6).Mirror();
    model.Limb({0.04f, 0.3f, -0.8f}, {0.3f, 0.42f, -0.72f}, 0.035f, 0.035f, kInk).Sides(4).Mirror();
    model.Ellipsoid({0.5f, 0.62f, 0.05f}, {0.5f, 0.05f, 0.24f}, kWhite)
        .Turn(0, 0, 35)
        .Sides(8)
        .Glow(0.6f)
        .Sway(0.15f)
        .Mirror();
}

/// Wasps that patrol across the way.
void Wasps(Piece& piece) {
    constexpr float kRange = 3.4f, kRadius = 0.5f, kHeight = 0.7f;
    const float seconds = piece.Size("seconds", 2.2f);
    LayWalkway(piece, piece.Size("width", 3), [&](Vec3 at, int index) -> Threat {
        // Wasps all start on the left, 3.4 out. Their lag alone sets them apart.
        SceneObject& wasp = AddKiller(piece, "Wasp", at + Vec3(-kRange, kHeight, 0));
        ModelBuilder model;
        DrawWasp(model);
        Show(wasp, model);
        wasp.Add<SphereCollider>(kRadius);
        const Ref<Shuttle> patrol = Shuttle::AddTo(
            wasp, {.move = kRight * 2.0f * kRange, .seconds = seconds, .lag = 0.3f * static_cast<float>(index)});
        return [=](Vec3 feet, float ahead) {
            // Measured on the ground plane, from the feet to where the wasp will be. A quarter of
            // the way along it is at 3.4 * (0.5 - 1) = -1.7. Unlike the hammers' threat this one
            // heeds the feet's x.
            return Distance(Flat(feet), Flat(at) + kRight * kRange * (2 * patrol->Along(ahead) - 1)) <
                   kRadius + kBodyClearance;
        };
    });
}

/// Something deadly that neither bodies nor the camera bump into.
SceneObject& AddDeadlyVolume(Piece& piece, std::string name, Vec3 base, Vec3 size) {
    SceneObject& killer = AddKiller(piece, std::move(name), base);
    killer.layer = Layer::Trigger;
    // The collider is raised by half its height, so `base` is the middle of its underside.
    killer.Add<BoxCollider>(size, kUp * size.y / 2.0f).isTrigger = true;
    return killer;
}

/// Saw blades that run from side to side in slots across the way.
void Saws(Piece& piece) {
    constexpr float kBlade = 0.85f, kBite = 0.55f, kOverrun = 0.9f;
    // At the ends of its run the blade's middle is 0.9 outside the floor. That is more than the
    // blade's 0.85, so there is a moment when the way is free of it.
    const float width = piece.Size("width", 3.6f), reach = width / 2 + kOverrun;
    const float seconds = piece.Size("seconds", 1.8f);
    LayWalkway(piece, width, [&](Vec3 at, int index) -> Threat {
        piece.decor.Box(at + kDown * 0.42f, {2 * (reach + kBlade) + 0.3f, 0.92f, 0.55f}, kIron, 0.08f).Sides(4);
        piece.decor.Box(at + kUp * 0.04f, {2 * (reach + kBlade), 0.02f, 0.18f}, kInk, 0);
        const float side = Alternate(index);
        // The deadly box is narrower and lower than the blade that is drawn, so a graze of the
        // teeth does no harm.
        SceneObject& saw = AddDeadlyVolume(piece, "Saw", at + kRight * side * reach, {2 * kBite, kBlade - 0.1f, 0.1f});
        ModelBuilder model;
        model.Star(kZero, kBlade + 0.1f, kDanger, 12).Scale({1, 1, 0.2f}).Glow(0.7f);
        model.At(kZero, Euler(90, 0, 0)).Cylinder(kDown * 0.06f, kBlade * 0.7f, 0.12f, kDanger).Sides(12).Glow(0.7f);
        model.Cylinder(kDown * 0.09f, kBlade * 0.3f, 0.18f, kCream).Sides(6);
        // The blade is a child so that its spin doesn't turn the deadly box, which has to stay
        // upright.
        SceneObject& blade = saw.AddChild("Blade", kUp * 0.1f);
        Show(blade, model);
        blade.Add<Flourish>().spin.z = 420;

        const Ref<Shuttle> run = Shuttle::AddTo(saw, {.move = kRight * -side * 2.0f * reach,
                                                      .seconds = seconds,
                                                      .rest = 0.3f,
                                                      .lag = 0.2f * static_cast<float>(index)});
        return [=](Vec3 feet, float ahead) {
            return std::abs(feet.z - at.z) < kBodyClearance &&
                   std::abs(2 * run->Along(ahead) - 1) * reach < kBite + kBodyClearance;
        };
    });
}

/// Grates from which a wall of fire rises and sinks again. The tips of the flames always show.
void Burners(Piece& piece) {
    constexpr float kFlame = 1.7f, kHarmlessTip = 0.35f, kDepth = 0.5f, kJetPitch = 0.6f;
    const float width = piece.Size("width", 3);
    const float rest = piece.Size("rest", 1.4f);
    LayWalkway(piece, width, [&](Vec3 at, int index) -> Threat {
        piece.decor.Box(at + kDown * (kFlame / 2 - 0.04f), {width + 0.3f, kFlame, 1}, kIron, 0.1f).Sides(4);
        piece.decor.Box(at + kUp * 0.04f, {width - 0.1f, 0.02f, kDepth}, kDanger.Shaded(0.6f), 0).Glow(0.6f);
        // 1.7 - 0.35 + 0.15 = 1.5. Sunk that far, flames 1.6 to 1.8 tall still show by 0.1 to 0.3,
        // while the deadly box, 1.35 tall, ends 0.15 below the floor.
        const float sunk = kFlame - kHarmlessTip + 0.15f;
        SceneObject& fire =
            AddDeadlyVolume(piece, "Fire", at + kDown * sunk, {width, kFlame - kHarmlessTip, kDepth / 2});
        ModelBuilder model;
        const int jets = std::max(1, static_cast<int>(width / kJetPitch));
        for (int i = 0; i < jets; ++i) {
            // Centres the row of jets: a width of 2.6 has room for four, at -0.9, -0.3, 0.3 and
            // 0.9.
            const float x = kJetPitch * (static_cast<float>(i) - static_cast<float>(jets - 1) / 2);
            const float tall = kFlame + 0.1f * Alternate(i);
            model.Lathe(kRight * x, {{0, 0}, {0.2f, 0}, {0.36f, tall * 0.3f}, {0.2f, tall * 0.7f}, {0, tall}}, kYellow)
                .Gradient(kDanger)
                .Sides(6)
                .Glow()
                .Sway(0.15f);
        }
        Show(fire, model).castShadows = false;

        const Ref<Shuttle> blaze = Shuttle::AddTo(
            fire, {.move = kUp * sunk, .seconds = 0.45f, .rest = rest, .lag = 0.25f * static_cast<float>(index)});
        return [=](Vec3 feet, float ahead) {
            // Any rise counts as danger, though the box comes through the floor only after a tenth
            // of it. The warning is thus a little early.
            return std::abs(feet.z - at.z) < kDepth / 2 + kBodyClearance && blaze->Along(ahead) > 0;
        };
    });
}

}  // namespace

// The builders above are local to this file, so other code reaches them through the names
// registered here.
void RegisterGauntlets() {
    PieceKind::Register("saws", Saws);
    PieceKind::Register("burners", Burners);
    PieceKind::Register("hammers", Hammers);
    PieceKind::Register("pushers", Pushers);
    PieceKind::Register("sails", Sails);
    PieceKind::Register("wasps", Wasps);
}

}  // namespace content
