// The works of a tower: ramps, cogwheels, saws and burners.
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Pieces.h"
#include "content/course/pieces/Sweepers.h"
#include "content/screens/Flourish.h"

namespace content {
namespace {

using namespace palette;

/// A slope between two short level floors.
void Ramp(Piece& piece) {
    constexpr float kLevel = 1.2f, kSteepest = 28, kCleatPitch = 1.1f;
    const float width = piece.Size("width", 3);
    // The rise and the length along the ground, not along the slope.
    const Vec3 run(0, piece.Size("height", 3), piece.Size("length", 8));
    // A height of 3 over a length of 8 gives about 20.6 degrees. With that length the limit of 28
    // is reached at a height of about 4.25.
    const float pitch = Angle(run, kForward);
    if (pitch > kSteepest) piece.json.Fail("too steep: give it more \"length\" or less \"height\"");

    Landing(piece, kZero, {width, kLevel});
    const Vec3 middle = kForward * kLevel + run / 2.0f;
    // The floor is as long as the slope itself, about 8.54 for the defaults, so that once tilted
    // about its middle it meets both level floors. The angle is negative because a positive turn
    // about x would lower the far end.
    piece.Floor(middle, {.size = {width, Length(run)}}).transform.SetLocalEulerAngles({-pitch, 0, 0});
    // The marks are drawn in the same tilted frame as the floor, so their z runs along the slope.
    piece.decor.At(middle, Euler(-pitch, 0, 0));
    // Begins half a cleat pitch from the lower end: at -3.72 for the default slope, then every 2.2
    // up to 2.88, which makes four marks.
    for (float z = (kCleatPitch - Length(run)) / 2; z < Length(run) / 2; z += 2 * kCleatPitch) {
        DrawChevron(piece.decor, {0, 0.04f, z}, 0, std::min(width * 0.45f, 1.0f), kWhite);
    }
    // Resets the frame. Without this, whatever is drawn into the piece's decor next would be
    // tilted and shifted too.
    piece.decor.At();
    LastLanding(piece, kForward * kLevel + run, {width, kLevel});
}

// `turning` is 1 or -1 and turns the chevrons to point the way the wheel goes.
void DrawCog(ModelBuilder& model, float radius, float turning) {
    constexpr float kTooth = 0.5f;
    const Color brass = Color::Hex(0xFFC94A);
    // The number of teeth follows the radius, so their spacing stays about the same: a radius of
    // 1.9 gives 11.4, cut to 11.
    const int teeth = static_cast<int>(radius * 6);
    // The disc stops half a tooth short of the radius, and the teeth fill the rest.
    model.Cylinder(kDown * kDeckThickness, radius - kTooth / 2, kDeckThickness, brass.Shaded(0.7f), 0.08f)
        .Gradient(brass)
        .Sides(18);
    model.Box({0, -kDeckThickness / 2 - 0.01f, radius - kTooth / 3}, {kTooth, kDeckThickness, kTooth}, brass, 0)
        .Around(teeth);
    model.Cylinder(kZero, radius * 0.68f, 0.03f, kSteel).Sides(18);
    // The axle stands 1.5 below the top of the wheel and comes 0.06 above it, enough to show over
    // the steel plate of 0.03.
    model.Cylinder(kDown * 1.5f, 0.3f, 1.56f, kCream).Sides(6);
    DrawChevron(model, {0, 0.05f, radius * 0.42f}, 90 * turning, radius * 0.28f, kYellow).Around(4);
}

/// Cogwheels that turn against each other, each above the one before.
void Cogs(Piece& piece) {
    const int count = piece.Count("count", 3);
    const Slab wheel{.size = Vec2(piece.Size("size", 3.8f)), .thickness = kDeckThickness, .round = true};
    // From axle to axle: 3.8 + 0.5 = 4.3 along the way and 0.9 up for the defaults.
    const Vec3 pitch(0, piece.json.Get("climb", 0.9f), wheel.size.x + piece.json.Get("spacing", 0.5f));
    // The motion below wants the time of a full turn, so the speed in degrees a second is
    // converted: 35 gives about 10.3 seconds.
    const float secondsATurn = 360 / piece.Size("speed", 35);
    for (int i = 0; i < count; ++i) {
        // The first axle is half a wheel in, so that its near edge is where the piece begins. The
        // default axles are at z = 1.9, 6.2 and 10.5.
        const Vec3 axle = kForward * wheel.size.x / 2.0f + pitch * static_cast<float>(i);
        ModelBuilder model;
        DrawCog(model, wheel.size.x / 2, Alternate(i));
        SceneObject& cog = piece.Device("Cog", axle);
        Show(cog, model);
        MakeSolid(cog, wheel);
        // Has to use the same Alternate(i) as DrawCog above, or the chevrons would point against
        // the turning.
        AddMotion(cog).Loop().Rotate(kUp * 360.0f * Alternate(i), secondsATurn);
        piece.Step(axle);
        piece.End(axle + kForward * wheel.size.x / 2.0f);
    }
}

/// Something deadly that neither bodies nor the camera bump into.
SceneObject& AddDeadlyVolume(Piece& piece, std::string name, Vec3 base, Vec3 size) {
    SceneObject& killer = AddKiller(piece, std::move(name), base);
    // The layer and the trigger flag together let things pass through, while the contact is still
    // noticed.
    killer.layer = Layer::Trigger;
    killer.Add<BoxCollider>(size, kUp * size.y / 2.0f).isTrigger = true;
    return killer;
}

/// Saw blades that run from side to side in slots across the way.
void Saws(Piece& piece) {
    constexpr float kBlade = 0.85f, kBite = 0.55f, kOverrun = 0.9f;
    // `reach` is how far the saw's middle goes to either side: 1.8 + 0.9 = 2.7 for the default
    // width.
    const float width = piece.Size("width", 3.6f), reach = width / 2 + kOverrun;
    const float seconds = piece.Size("seconds", 1.8f);
    LayWalkway(piece, width, [&](Vec3 at, int index) -> Threat {
        // The housing covers the whole run with the blade's radius at both ends: 2 * (2.7 + 0.85)
        // + 0.3 = 7.4.
        piece.decor.Box(at + kDown * 0.42f, {2 * (reach + kBlade) + 0.3f, 0.92f, 0.55f}, kIron, 0.08f).Sides(4);
        piece.decor.Box(at + kUp * 0.04f, {2 * (reach + kBlade), 0.02f, 0.18f}, kInk, 0);
        const float side = Alternate(index);
        // Starts at one end of the run. The sign of `side` is reversed in the move below, so the
        // saw heads across the way and not further out.
        SceneObject& saw = AddDeadlyVolume(piece, "Saw", at + kRight * side * reach, {2 * kBite, kBlade - 0.1f, 0.1f});
        ModelBuilder model;
        model.Star(kZero, kBlade + 0.1f, kDanger, 12).Scale({1, 1, 0.2f}).Glow(0.7f);
        model.At(kZero, Euler(90, 0, 0)).Cylinder(kDown * 0.06f, kBlade * 0.7f, 0.12f, kDanger).Sides(12).Glow(0.7f);
        model.Cylinder(kDown * 0.09f, kBlade * 0.3f, 0.18f, kCream).Sides(6);
        // Two objects share the work: the saw slides and kills, and its child is seen and spins.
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
        // How far the fire moves between hidden and risen. At the top its base is level with the
        // floor, and the deadly box reaches 1.35 above it.
        const float sunk = kFlame - kHarmlessTip + 0.15f;
        SceneObject& fire =
            AddDeadlyVolume(piece, "Fire", at + kDown * sunk, {width, kFlame - kHarmlessTip, kDepth / 2});
        ModelBuilder model;
        // At least one jet, even where the width is less than a jet's pitch.
        const int jets = std::max(1, static_cast<int>(width / kJetPitch));
        for (int i = 0; i < jets; ++i) {
            const float x = kJetPitch * (static_cast<float>(i) - static_cast<float>(jets - 1) / 2);
            // Neighbouring jets differ by 0.2 in height, which breaks up the line of the flames.
            const float tall = kFlame + 0.1f * Alternate(i);
            model.Lathe(kRight * x, {{0, 0}, {0.2f, 0}, {0.36f, tall * 0.3f}, {0.2f, tall * 0.7f}, {0, tall}}, kYellow)
                .Gradient(kDanger)
                .Sides(6)
                .Glow()
                .Sway(0.15f);
        }
        Show(fire, model).castShadows = false;

        // The rise itself takes 0.45, while the rest between moves can be set. The lag makes the
        // burners follow one another along the walkway.
        const Ref<Shuttle> blaze = Shuttle::AddTo(
            fire, {.move = kUp * sunk, .seconds = 0.45f, .rest = rest, .lag = 0.25f * static_cast<float>(index)});
        return [=](Vec3 feet, float ahead) {
            return std::abs(feet.z - at.z) < kDepth / 2 + kBodyClearance && blaze->Along(ahead) > 0;
        };
    });
}

}  // namespace

void RegisterMachines() {
    PieceKind::Register("ramp", Ramp);
    PieceKind::Register("cogs", Cogs);
    PieceKind::Register("saws", Saws);
    PieceKind::Register("burners", Burners);
}

}  // namespace content
