// Pads that throw.
#include "Scripts/Logic/Platform/PlatformBoom.h"
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Pieces.h"
#include "content/course/pieces/Timing.h"

namespace content {
namespace {

using namespace palette;

constexpr float kPadThickness = 0.5f;

/// How far a throw at running speed carries: half a second straight, and then a parabola down to `climb`. At that
/// speed it makes no difference whether the stick is still held forward.
float Reach(const Piece& piece, float power, float climb) {
    constexpr float kStraightTime = 0.5f, kHeadroom = 0.8f;
    const float gravity = piece.Size("gravity", 30);
    // Height of the throw's peak above the next pad: the straight rise, plus the parabola's rise,
    // less the climb. Power 7, gravity 30 and climb 1 give 3.5 + 0.82 - 1 = 3.32.
    const float drop = power * kStraightTime + power * power / (2 * gravity) - climb;
    // A negative drop would have no real square root below.
    if (drop < kHeadroom) piece.json.Fail(R"(the pads' "power" is too little for their "climb")");
    // Time aloft is the straight part, the rise to the peak and the fall from it: with the same
    // numbers 0.5 + 0.23 + 0.47 = 1.2 seconds.
    return kRunSpeed * (kStraightTime + power / gravity + std::sqrt(2 * drop / gravity));
}

using PadMaker = Game::PlatformBounce& (*)(SceneObject& pad, float radius);

/// A floor, pads that each throw onto the next, and a floor to land on.
void LayPads(Piece& piece, float usualPower, PadMaker make) {
    constexpr Vec2 kStart(3, 2.4f), kEnd(4, 5);
    constexpr float kFirstGap = 1.2f, kShareOfReach = 0.95f, kLandingMargin = 2.6f;
    const int count = piece.Count("count", 2);
    const float size = piece.Size("size", 3);
    const float power = piece.Size("power", usualPower);
    const float climb = piece.json.Get("climb", 1.0f);
    // A little short of the full reach, so that a throw from the centre of one pad comes down just
    // past the centre of the next.
    const Vec3 hop(0, climb, Reach(piece, power, climb) * kShareOfReach);
    piece.root.Add<Game::PlatformGroup>();
    Landing(piece, kZero, kStart);

    std::vector<Ref<SceneObject>> pads;
    RouteStep* first = nullptr;
    Vec3 top(0, 0, kStart.y + kFirstGap + size / 2);
    for (int i = 0; i < count; ++i, top += hop) {
        SceneObject& pad = piece.Device("Pad", top);
        MakeSolid(pad, {.size = Vec2(size), .thickness = kPadThickness, .round = true});
        Game::PlatformBounce& thrower = make(pad, size / 2);
        // These have to match what Reach() reckons with, or the pads no longer lie where the
        // throws come down.
        thrower.horizontalForce = kRunSpeed;
        thrower.upwardForce = power;
        thrower.usePlatformForward = true;

        RouteStep& step = piece.Step(top, Vec2(size));
        step.move = RouteStep::Move::Bounce;
        step.forBots = false;
        // The pointer is kept while later steps are added, so the piece must not move its steps in
        // memory.
        if (i == 0) first = &step;
        pads.emplace_back(pad);
    }
    // Set after the loop, once the list is full. The lambda holds its own copy, and one inactive
    // pad is enough to make the first step unclear.
    first->isClear = [pads] { return std::ranges::all_of(pads, [](const auto& pad) { return pad->IsActive(); }); };
    // The loop leaves `top` one hop past the last pad. Starting the floor 2.6 before that point
    // puts it near the middle of a floor 5 deep.
    LastLanding(piece, top - kForward * kLandingMargin, kEnd);
}

Game::PlatformBounce& MakeTrampoline(SceneObject& pad, float radius) {
    const Color pink = Color::Hex(0xFF4FB8);
    ModelBuilder model;
    // Heights count from the child's origin, 1 below the pad's: the top of the cap, at 0.98 +
    // 0.02, ends level with the pad's origin.
    model.Torus(kUp * 0.85f, radius - 0.16f, 0.18f, kWhite).Sides(14);
    model.Cylinder(kUp * 0.7f, radius - 0.2f, 0.28f, pink).Sides(14).Glow(0.25f);
    model.Cylinder(kUp * 0.98f, radius * 0.6f, 0.02f, Lerp(pink, kWhite, 0.55f)).Sides(14);
    DrawChevron(model, {0, 1.02f, 0.15f}, 0, radius * 0.6f, pink);
    std::vector<Vec3> coil;
    for (int i = 0; i <= 16; ++i) {
        const auto along = static_cast<float>(i);
        coil.push_back(Euler(0, along * 60, 0) * Vec3(radius * 0.4f, 0.7f - along * 0.06f, 0));
    }
    model.Tube(std::move(coil), 0.08f, 0.08f, kCream).Sides(4);
    model.Cylinder(kDown * 0.45f, radius * 0.55f, 0.2f, pink.Shaded(0.7f)).Sides(8);

    // Its origin is low, so that a squash dips the top.
    SceneObject& look = pad.AddChild("Model", kDown);
    Show(look, model);
    pad.Add<TouchCue>("Sounds/Bounce", look.transform);
    return pad.Add<Game::PlatformBounce>();
}

Game::PlatformBounce& MakeBomb(SceneObject& pad, float radius) {
    ModelBuilder model;
    model
        .Lathe(kZero,
               {{0, -radius},
                {radius * 0.65f, -radius * 0.8f},
                {radius, -0.45f},
                {radius, -0.12f},
                {radius - 0.15f, 0},
                {0, 0}},
               kInk)
        .Gradient(kIron)
        .Sides(14);
    model.Cylinder(kDown * 0.4f, radius + 0.03f, 0.18f, kYellow).Sides(14);
    model.Star(kUp * 0.01f, radius * 0.75f, kYellow, 8).Turn(90, 0, 0).Scale({1, 1, 0.08f}).Glow(0.5f);
    const Vec3 spark(radius + 0.45f, 0.45f, 0);
    model.Tube({{radius - 0.1f, -0.5f, 0}, {radius + 0.35f, -0.3f, 0}, spark}, 0.08f, 0.05f, kCream).Sides(4);
    model.Star(spark, 0.28f, kYellow, 6).Glow().Fine();
    Show(pad, model);
    auto& bomb = pad.Add<Game::PlatformBoom>();
    // The default size of 3 has a radius of 1.5, which gives a scale of 1.
    bomb.scaleFxBoom = radius / 1.5f;
    return bomb;
}

}  // namespace

void RegisterPads() {
    PieceKind::Register("bouncers", [](Piece& piece) { LayPads(piece, 7, MakeTrampoline); });
    PieceKind::Register("bombs", [](Piece& piece) { LayPads(piece, 9, MakeBomb); });
}

}  // namespace content
