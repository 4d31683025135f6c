// Deadly things that turn about the middle of a floor, and have to be timed.
#include "Scripts/Logic/Platform/JumpRope.h"
#include "Scripts/Logic/Platform/PlatformKill.h"
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Pieces.h"
#include "content/course/pieces/Timing.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"

namespace content {
namespace {

using namespace palette;

/// A disc with low bars that turn about its hub: jump them, or run round behind one.
void Spinner(Piece& piece) {
    constexpr float kLane = 1.5f, kBar = 0.2f, kHub = 0.45f, kProud = 0.04f, kApron = 2.4f, kApronWidth = 4.6f;
    const float radius = piece.Size("size", 7) / 2;
    const int arms = piece.Count("arms", 1);
    const float speed = piece.Size("speed", 70);
    // A radius of 3 also exceeds half the apron's width, 2.3, which keeps the square root below
    // real.
    if (radius < 3) piece.json["size"].Fail("expected at least 6");
    // The rotor has a single box for its bars, which can cover one arm or two opposite ones, but
    // not three.
    if (arms > 2) piece.json["arms"].Fail("expected 1 or 2");

    // The aprons reach under the disc as far as their corners need.
    const Vec3 centre(0, kProud, kApron + radius);
    // The apron ends where its corners meet the rim. With radius 3.5 the rim is sqrt(12.25 - 5.29)
    // = 2.64 before the centre at half the apron's width, so the apron is 5.9 - 2.64 = 3.26 long.
    const Vec2 apron(kApronWidth, kApron + radius - std::sqrt(radius * radius - kApronWidth * kApronWidth / 4));
    const float length = 2 * centre.z;
    // The disc stands kProud above the aprons, so that their tops do not coincide where they
    // overlap.
    piece.Floor(centre, {.size = Vec2(2 * radius), .thickness = 0.9f, .round = true});
    for (const float z : {apron.y / 2, length - apron.y / 2}) piece.Floor({0, 0, z}, {.size = apron});

    SceneObject& rotor = AddKiller(piece, "Rotor", centre);
    ModelBuilder model;
    // The bar's middle is 0.03 more than its radius above the disc, so it clears the surface as it
    // turns.
    const float height = kBar + 0.03f, pitch = 360 / static_cast<float>(arms);
    model.Cylinder(kZero, kHub, 0.7f, kDanger, 0.12f).Sides(10).Glow(0.5f);
    model.Cone(kUp * 0.7f, kHub * 0.7f, 0.45f, kIron).Sides(6);
    model.Limb(kUp * height, {0, height, radius - kBar}, kBar, kBar, kDanger).Sides(8).Glow(0.7f).Around(arms);
    for (float z = 1; z < radius - 0.4f; z += 0.9f) {
        model.Cylinder({0, height, z}, kBar + 0.02f, 0.25f, kCream).Turn(90, 0, 0).Sides(8).Around(arms).Fine();
    }
    Show(rotor, model);
    rotor.Add<CylinderCollider>(kHub, 0.7f).center = kUp * 0.35f;
    // One arm needs a box from the hub to the rim, centred halfway out. Two arms share a box of
    // twice that length, centred on the hub.
    rotor.Add<BoxCollider>(Vec3(2 * kBar, 2 * kBar, radius * static_cast<float>(arms)),
                           Vec3(0, height, arms == 1 ? radius / 2 : 0));
    // The forecast below adds `speed * seconds` to the present angle, so the turn has to keep an
    // even pace; an ease here would make it wrong.
    AddMotion(rotor).Loop().Rotate(kUp * 360.0f, 360 / speed);

    // The bars turn to the right, so on the left they run with the runner.
    const Vec3 from(-kLane, 0, kApron - 1), to(-kLane, 0, length - kApron + 1);
    piece.Step({0, 0, 0.8f}, kSpot);
    piece.Step(from, kSpot);
    // Tells whether a body at `feet` would be touched `seconds` from now. It ignores height, so
    // the route is timed to run round behind a bar and never counts on a jump.
    TimedStep(piece, from, to, [=, turning = Ref(rotor.transform)](Vec3 feet, float seconds) {
        const Vec3 offset = Flat(feet - centre);
        const float bar = turning->LocalEulerAngles().y + speed * seconds;
        // Angle to the nearest arm, from 0 to half a pitch. With one arm at 350 degrees and the
        // runner at 10, the sum 10 - 350 + 180 repeats to 200, and 200 - 180 leaves 20.
        const float apart = std::abs(Repeat(Yaw(offset) - bar + pitch / 2, pitch) - pitch / 2);
        // Distance from the line of the bar. Past 90 degrees the nearest point of a single arm is
        // the hub, so the angle is capped; otherwise the sine would fall again and put a bar
        // behind the runner's back at distance 0.
        const float distance = Length(offset) * std::sin(Radians(std::min(apart, 90.0f)));
        return Length(offset) < radius + kBodyClearance && distance < kBar + kBodyClearance;
    });
    piece.Step({0, 0, length - 0.8f}, kSpot);
    piece.End({0, 0, length});
}

void AddRopeButton(Piece& piece, SceneObject& rope, Vec3 at, bool isFaster) {
    SceneObject& object = rope.AddChild(isFaster ? "Faster" : "Slower", at);
    auto& button = object.Add<Game::PlatformButtonJumpRope>();
    button._isIncrease = isFaster;
    button._btn = AddButtonCap(piece, object, isFaster ? kViolet : kSwitched, [isFaster](ModelBuilder& model) {
        // One strip is a minus; the second, across it, makes a plus.
        model.Box(kZero, {0.8f, 0.03f, 0.2f}, kWhite, 0);
        if (isFaster) model.Box(kZero, {0.2f, 0.03f, 0.8f}, kWhite, 0);
    });
    AddTrigger(object, kZero, {kButtonRadius, 0.3f, kButtonRadius}).object.Add<TouchCue>("Sounds/Door");
}

/// A deadly skipping rope across the way, with buttons for its speed.
void SkippingRope(Piece& piece) {
    // The axle is 0.22 higher than the sag, so at its lowest the cord, of radius 0.11, passes 0.11
    // above the floor.
    constexpr float kSag = 2.3f, kAxle = kSag + 0.22f, kCord = 0.11f, kWidth = 6.4f, kLength = 10, kBerth = kSag + 1;
    constexpr float kHalf = kWidth / 2, kSlant = 0.7f;
    const Vec3 axle(0, kAxle, kLength - kBerth - 1);
    piece.Floor({0, 0, kLength / 2}, {.size = {kWidth, kLength}});
    piece.decor.Cylinder({kHalf + 0.35f, -0.7f, axle.z}, 0.3f, kAxle + 0.7f, kSteel).Sides(8).Mirror();
    piece.decor.Ball(axle + kRight * (kHalf + 0.35f), 0.48f, kYellow).Sides(8).Mirror();
    piece.decor.Box(Flat(axle), {kWidth - 0.5f, 0.05f, 0.3f}, kIron, 0);

    SceneObject& device = piece.Device("JumpRope");
    SceneObject& cord = device.AddChild("Rope", axle);
    cord.layer = Layer::Trigger;
    cord.Add<Game::PlatformKill>();
    // The box hangs a sag below the axle and turns with the cord. It covers the level stretch at
    // the bottom, not the slanting ends up to the axle.
    cord.Add<BoxCollider>(Vec3(kWidth, 2 * kCord, 2 * kCord), kDown * kSag).isTrigger = true;
    ModelBuilder model;
    model
        .Tube({{kHalf + 0.2f, 0, 0},
               {kHalf, -kSag * 0.6f, 0},
               {kHalf - 0.25f, -kSag * 0.9f, 0},
               {kHalf - kSlant, -kSag, 0},
               {0, -kSag, 0}},
              kCord, kCord, kDanger)
        .Sides(6)
        .Glow(0.7f)
        .Mirror();
    for (const float x : {0.0f, 1.0f, 2.0f})
        model.Ball({x + 0.5f, -kSag, 0}, kCord * 1.5f, kCream).Sides(6).Mirror().Fine();
    Show(cord, model);

    device.Add<Game::PlatformRope>();
    auto& rope = device.Add<Game::JumpRope>();
    rope._rope = cord.transform;
    rope._speedDefault = piece.Size("speed", 1);
    rope._speedTxt = ui::AddWorldText(device, "Speed", axle + Vec3(kHalf + 0.35f, 1.1f, 0), "", 0.8f, kYellow);
    AddRopeButton(piece, device, {-kHalf + 1, 0, 1.3f}, false);
    AddRopeButton(piece, device, {kHalf - 1, 0, 1.3f}, true);

    const Vec3 from = Flat(axle) - kForward * kBerth;
    piece.Step({0, 0, 0.8f}, kSpot);
    piece.Step(from, kSpot);
    TimedStep(piece, from, Flat(axle) + kForward * kBerth, [axle, turning = Ref(rope)](Vec3 feet, float seconds) {
        // The rope's speed is reckoned per frame, so the seconds are turned into frames: half a
        // second at 60 frames a second is 30. The lower limit avoids a division by zero when no
        // time has passed.
        const float frames = seconds / std::max(Time::RealDelta(), 1e-3f);
        // Where the bottom of the cord will be. Rotation and speed are read at each call, so a
        // change made with the buttons counts at once.
        const Vec3 at = axle + turning->_rope->LocalRotation() * Euler(-turning->Speed() * frames, 0, 0) * kDown * kSag;
        // A threat only while the cord is both lower than a body's height and close to the runner
        // along the course; high overhead it is harmless.
        return at.y < kBodyHeight + kCord && std::abs(at.z - feet.z) < kBodyClearance + kCord;
    });
    piece.End({0, 0, kLength});
}

}  // namespace

void RegisterSweepers() {
    PieceKind::Register("spinner", Spinner);
    PieceKind::Register("jumpRope", SkippingRope);
}

}  // namespace content
