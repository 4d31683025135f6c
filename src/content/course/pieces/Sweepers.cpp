// Things that sweep across the way, and have to be timed.
#include "content/course/pieces/Sweepers.h"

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

constexpr Vec2 kSpot(0.4f);

/// Adds a step at `to` that waits for a safe run from `from`. The threat is asked in the piece's own space.
void TimedStep(Piece& piece, Vec3 from, Vec3 to, Threat threat) {
    piece.Step(to, kSpot).isClear = [=] { return CanRun(from, to, threat); };
}

/// A disc with low bars that turn about its hub: jump them, or run round behind one.
void Spinner(Piece& piece) {
    constexpr float kLane = 1.5f, kBar = 0.2f, kHub = 0.45f, kProud = 0.04f, kApron = 2.4f, kApronWidth = 4.6f;
    const float radius = piece.Size("size", 7) / 2;
    const int arms = piece.Count("arms", 1);
    const float speed = piece.Size("speed", 70);
    if (radius < 3) piece.json["size"].Fail("expected at least 6");
    if (arms > 2) piece.json["arms"].Fail("expected 1 or 2");

    // The aprons reach under the disc as far as their corners need.
    const Vec3 centre(0, kProud, kApron + radius);
    const Vec2 apron(kApronWidth, kApron + radius - std::sqrt(radius * radius - kApronWidth * kApronWidth / 4));
    const float length = 2 * centre.z;
    piece.Floor(centre, {.size = Vec2(2 * radius), .thickness = 0.9f, .round = true});
    for (const float z : {apron.y / 2, length - apron.y / 2}) piece.Floor({0, 0, z}, {.size = apron});

    SceneObject& rotor = AddKiller(piece, "Rotor", centre);
    ModelBuilder model;
    const float height = kBar + 0.03f, pitch = 360 / static_cast<float>(arms);
    model.Cylinder(kZero, kHub, 0.7f, kDanger, 0.12f).Sides(10).Glow(0.5f);
    model.Cone(kUp * 0.7f, kHub * 0.7f, 0.45f, kIron).Sides(6);
    model.Limb(kUp * height, {0, height, radius - kBar}, kBar, kBar, kDanger).Sides(8).Glow(0.7f).Around(arms);
    for (float z = 1; z < radius - 0.4f; z += 0.9f) {
        model.Cylinder({0, height, z}, kBar + 0.02f, 0.25f, kCream).Turn(90, 0, 0).Sides(8).Around(arms).Fine();
    }
    Show(rotor, model);
    rotor.Add<CylinderCollider>(kHub, 0.7f).center = kUp * 0.35f;
    rotor.Add<BoxCollider>(Vec3(2 * kBar, 2 * kBar, radius * static_cast<float>(arms)),
                           Vec3(0, height, arms == 1 ? radius / 2 : 0));
    AddMotion(rotor).Loop().Rotate(kUp * 360.0f, 360 / speed);

    // The bars turn to the right, so on the left they run with the runner.
    const Vec3 from(-kLane, 0, kApron - 1), to(-kLane, 0, length - kApron + 1);
    piece.Step({0, 0, 0.8f}, kSpot);
    piece.Step(from, kSpot);
    TimedStep(piece, from, to, [=, turning = Ref(rotor.transform)](Vec3 feet, float seconds) {
        const Vec3 offset = Flat(feet - centre);
        const float bar = turning->LocalEulerAngles().y + speed * seconds;
        const float apart = std::abs(Repeat(Yaw(offset) - bar + pitch / 2, pitch) - pitch / 2);
        const float distance = Length(offset) * std::sin(Radians(std::min(apart, 90.0f)));
        return Length(offset) < radius + kBodyClearance && distance < kBar + kBodyClearance;
    });
    piece.Step({0, 0, length - 0.8f}, kSpot);
    piece.End({0, 0, length});
}

/// Deadly hammers that swing across the way.
void Hammers(Piece& piece) {
    constexpr float kArm = 4.2f, kSwing = 55, kHeadRadius = 0.6f, kHeadLength = 1.5f,
                    kPivot = kArm + kHeadRadius + 0.15f;
    constexpr float kFrameWidth = 9.6f;
    const float seconds = piece.Size("seconds", 1.8f);
    LayWalkway(piece, piece.Size("width", 2.6f), [&](Vec3 at, int index) -> Threat {
        DrawArch(piece.decor, at, {kFrameWidth, kPivot}, kSteel);
        piece.decor.Box(at + kDown * 0.6f, {kFrameWidth + 0.7f, 0.4f, 0.5f}, kSteel, 0.1f).Sides(4);
        piece.decor.Box(at, {2, 0.05f, 2 * kHeadRadius}, kIron, 0);
        SceneObject& hammer = AddKiller(piece, "Hammer", at + kUp * kPivot);
        hammer.transform.SetLocalEulerAngles({0, 0, -kSwing});
        ModelBuilder model;
        model.Cylinder(kDown * kArm, 0.1f, kArm, kCream).Sides(6);
        model.At({kHeadLength / 2, -kArm, 0}, Euler(0, 0, 90));
        model.Cylinder(kZero, kHeadRadius, kHeadLength, kDanger, 0.14f).Sides(12).Glow(0.5f);
        model.Cylinder(kUp * (kHeadLength / 2 - 0.2f), kHeadRadius + 0.03f, 0.4f, kCream).Sides(12);
        Show(hammer, model);
        hammer.Add<CylinderCollider>(kHeadRadius, kHeadLength, Axis::X).center = kDown * kArm;

        const Ref<Shuttle> swing = Shuttle::AddTo(
            hammer, {.turn = kForward * 2.0f * kSwing, .seconds = seconds, .lag = 0.3f * static_cast<float>(index)});
        return [=](Vec3 feet, float ahead) {
            if (std::abs(feet.z - at.z) > kHeadRadius + kBodyClearance) return false;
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
        const float side = Alternate(index), reach = width + 0.3f;
        const Vec3 home = at + kRight * side * (width / 2 + 0.1f);
        piece.Block(home + Vec3(side * (reach / 2 + 0.4f), -0.7f, 0), {reach, kHeight + 1, kDepth + 0.4f});
        SceneObject& ram = piece.Device("Ram", home + kUp * (kHeight / 2 + 0.03f));
        const Vec3 body(side * reach / 2, 0, 0);
        ModelBuilder model;
        model.Box(body, {reach - 0.1f, kHeight - 0.15f, kDepth - 0.15f}, kSteel).Sides(4);
        model.Box(kRight * side * 0.18f, {0.36f, kHeight, kDepth}, kYellow, 0.12f).Sides(4);
        DrawChevron(model, {side * 1.1f, 0, -kDepth / 2 + 0.06f}, 0, 0.8f, kYellow)
            .Turn(-90, 0, 0)
            .Turn(0, 0, side * 90);
        Show(ram, model);
        ram.Add<BoxCollider>(Vec3(reach, kHeight, kDepth), body);

        const Ref<Shuttle> stroke = Shuttle::AddTo(ram, {.move = kRight * -side * width,
                                                         .seconds = seconds,
                                                         .rest = kRest,
                                                         .lag = 0.3f * static_cast<float>(index)});
        return [=](Vec3 feet, float ahead) {
            return std::abs(feet.z - at.z) < kDepth / 2 + kBodyClearance &&
                   stroke->Along(ahead) * width > width / 2 - kBodyClearance;
        };
    });
}

void AddRopeButton(Piece& piece, SceneObject& rope, Vec3 at, bool isFaster) {
    SceneObject& object = rope.AddChild(isFaster ? "Faster" : "Slower", at);
    auto& button = object.Add<Game::PlatformButtonJumpRope>();
    button._isIncrease = isFaster;
    button._btn = AddButtonCap(piece, object, isFaster ? kViolet : kSwitched, [isFaster](ModelBuilder& model) {
        model.Box(kZero, {0.8f, 0.03f, 0.2f}, kWhite, 0);
        if (isFaster) model.Box(kZero, {0.2f, 0.03f, 0.8f}, kWhite, 0);
    });
    AddTrigger(object, kZero, {kButtonRadius, 0.3f, kButtonRadius}).object.Add<TouchCue>("Sounds/Door");
}

/// A deadly skipping rope across the way, with buttons for its speed.
void SkippingRope(Piece& piece) {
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
        const float frames = seconds / std::max(Time::RealDelta(), 1e-3f);
        const Vec3 at = axle + turning->_rope->LocalRotation() * Euler(-turning->Speed() * frames, 0, 0) * kDown * kSag;
        return at.y < kBodyHeight + kCord && std::abs(at.z - feet.z) < kBodyClearance + kCord;
    });
    piece.End({0, 0, kLength});
}

/// Little windmills on alternate sides, whose deadly sails chop through the way.
void Sails(Piece& piece) {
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
        for (float angle = 0; angle < 360; angle += kPitch) {
            DrawSail(model.At(kZero, Euler(0, 0, angle)), kLength, kDanger);
            AddTrigger(rotor.AddChild("Sail", kZero, Euler(0, 0, angle)), kZero,
                       {2 * kHalfWidth, kLength, 2 * kHalfDepth});
        }
        Show(rotor, model);
        AddMotion(rotor).Loop().Rotate(kForward * 360.0f * side, 360 / speed);

        return [=, turning = Ref(rotor.transform)](Vec3 feet, float ahead) {
            if (std::abs(feet.z - at.z) > kHalfDepth + kBodyClearance) return false;
            const Quat pose = turning->LocalRotation() * Euler(0, 0, side * speed * ahead);
            for (float angle = 0; angle < 360; angle += kPitch) {
                const Vec3 body = Inverse(pose * Euler(0, 0, angle)) * (feet + kUp * kBodyClearance - hub);
                if (body.y > 0 && std::abs(body.x) < kHalfWidth + kBodyClearance + 0.1f) return true;
            }
            return false;
        };
    });
}

/// Facing back along the course, at whoever comes.
void DrawWasp(ModelBuilder& model) {
    const auto stripes = [](Vec3 point, Vec3) { return Repeat(point.y + 0.1f, 0.5f) < 0.2f ? kInk : kDanger; };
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
        SceneObject& wasp = AddKiller(piece, "Wasp", at + Vec3(-kRange, kHeight, 0));
        ModelBuilder model;
        DrawWasp(model);
        Show(wasp, model);
        wasp.Add<SphereCollider>(kRadius);
        const Ref<Shuttle> patrol = Shuttle::AddTo(
            wasp, {.move = kRight * 2.0f * kRange, .seconds = seconds, .lag = 0.3f * static_cast<float>(index)});
        return [=](Vec3 feet, float ahead) {
            return Distance(Flat(feet), Flat(at) + kRight * kRange * (2 * patrol->Along(ahead) - 1)) <
                   kRadius + kBodyClearance;
        };
    });
}

}  // namespace

SceneObject& AddKiller(Piece& piece, std::string name, Vec3 position) {
    SceneObject& killer = piece.Device(std::move(name), position);
    killer.tag = "Kill";
    killer.Add<Game::PlatformKill>();
    return killer;
}

void LayWalkway(Piece& piece, float width, const SweeperMaker& make) {
    constexpr float kPitch = 4.2f, kMargin = 1;
    const int count = piece.Count("count", 3);
    const float length = kPitch * static_cast<float>(count) + 2 * kMargin;
    piece.Floor({0, 0, length / 2}, {.size = {width, length}});
    Vec3 from(0, 0, kMargin);
    piece.Step(from, kSpot);
    for (int i = 0; i < count; ++i, from.z += kPitch) {
        TimedStep(piece, from, from + kForward * kPitch, make(from + kForward * kPitch / 2.0f, i));
    }
    piece.End({0, 0, length});
}

void RegisterSweepers() {
    PieceKind::Register("wasps", Wasps);
    PieceKind::Register("spinner", Spinner);
    PieceKind::Register("hammers", Hammers);
    PieceKind::Register("sails", Sails);
    PieceKind::Register("pushers", Pushers);
    PieceKind::Register("jumpRope", SkippingRope);
}

}  // namespace content
