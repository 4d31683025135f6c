// The pieces of the pond, made for a jump that is charged.
#include "content/course/Hints.h"
#include "content/course/Scenery.h"
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Timing.h"
#include "content/modes/Modes.h"
#include "content/modes/frog/PondProps.h"
#include "engine/ui/Widgets.h"

namespace content {
namespace {

using namespace palette;
using namespace pond;

/// Makes a round floor whose top is centred on `top`.
using PlantMaker = void (*)(Piece& piece, Vec3 top, float size, int index);

/// Adds the step in the middle of a round floor. It is small, so that bots land well inside.
void StepOnDisc(Piece& piece, SceneObject& disc, float size) {
    piece.Step(disc, Vec2(size * 0.7f));
}

void ShowHint(Piece& piece, Vec3 above) {
    // Low enough to stay under the start gate's title as the course comes into view.
    constexpr float kHintHeight = 1.9f;
    if (!piece.json.Has("hint")) return;
    AddHint(piece.root, above + kUp * kHintHeight, piece.json.Get<std::string>("hint"), 0.5f);
}

/// Round floors with gaps between them, along a line that may climb, zigzag and bend.
void LayPlants(Piece& piece, float usualSize, float usualClimb, PlantMaker make) {
    const int count = piece.Count("count", 4);
    const float size = piece.Size("size", usualSize);
    const Vec3 pitch(0, piece.json.Get("climb", usualClimb), size + piece.json.Get("spacing", 1.2f));
    const float zigzag = piece.json.Get("zigzag", 0.0f), bend = piece.json.Get("bend", 0.0f);
    Vec3 top(0, 0, size / 2);
    ShowHint(piece, top);
    float heading = 0;
    for (int i = 0; i < count; ++i, heading += bend) {
        if (i > 0) top += Euler(0, heading + zigzag * Alternate(i), 0) * pitch;
        make(piece, top, size, i);
    }
    piece.End(top + Euler(0, heading, 0) * kForward * size / 2.0f, heading);
}

void AddLily(Piece& piece, Vec3 top, float size, int /*index*/) {
    SceneObject& pad = piece.Floor(top, {.size = Vec2(size), .thickness = 0.5f, .round = true});
    pad.Add<Rooted>(0.17f, Pond::kStalk);
    StepOnDisc(piece, pad, size);
}

void AddToadstool(Piece& piece, Vec3 top, float size, int /*index*/) {
    // Neither the red of danger nor the pink of a trampoline.
    constexpr Color kCaps[] = {kViolet, kYellow, kBlue, kMint};
    constexpr float kCap = 0.9f;
    const Color color = InTurn(kCaps, piece.NextSerial());
    const float radius = size / 2;
    ModelBuilder model;
    model
        .Lathe(kZero,
               {{radius, -kCap},
                {radius + 0.18f, -0.7f},
                {radius + 0.08f, -0.3f},
                {radius - 0.2f, -0.06f},
                {radius - 0.6f, 0},
                {0, 0}},
               color.Shaded(0.75f))
        .Gradient(color)
        .Sides(16);
    model.Cone(kDown * kCap, radius, 0.45f, kCream.Shaded(0.85f), 0.4f).Turn(180, 0, 0).Sides(16);
    model.Cone({0, 0, radius * 0.45f}, radius * 0.17f, 0.03f, kCream).Sides(8).Around(5).Fine();
    model.Ellipsoid({0, -0.42f, radius + 0.07f}, {0.3f, 0.22f, 0.09f}, kCream)
        .Turn(-16, 0, 0)
        .Sides(6)
        .Around(7)
        .Fine();

    SceneObject& cap = piece.root.AddChild("Toadstool", top);
    Show(cap, model);
    MakeSolid(cap, {.size = Vec2(size), .thickness = kCap, .round = true});
    cap.Add<Rooted>(0.48f, kCream);
    StepOnDisc(piece, cap, size);
}

/// A pad that rises and sinks, against its neighbours.
void AddBobber(Piece& piece, Vec3 top, float size, int index) {
    const Vec3 travel = kUp * piece.Size("travel", 1) * Alternate(index);
    SceneObject& pad = piece.Device("Bobber", top - travel / 2.0f);
    ModelBuilder model;
    LilyPad(model, size / 2, piece.NextSerial());
    model.Cylinder(kZero, size * 0.3f, 0.03f, kSteel).Sides(14);
    DrawChevron(model, {0, 0.05f, size * 0.14f}, 0, size * 0.2f, kYellow).Around(2);
    model.Torus(kDown * 0.2f, size / 2, 0.15f, kSteel).Sides(14);
    Show(pad, model);
    MakeSolid(pad, {.size = Vec2(size), .thickness = 0.5f, .round = true});
    Shuttle::AddTo(pad, {.move = travel, .seconds = piece.Size("seconds", 1.8f)});
    StepOnDisc(piece, pad, size);
}

constexpr float kLogRadius = 0.95f;
/// The level strip along a log's top.
constexpr float kLogWidth = 1.6f;

/// A trunk along z, sawn flat on top.
void MakeTrunk(SceneObject& object, float length, bool moves) {
    constexpr float kSawnOff = 0.35f;
    ModelBuilder model;
    model.At(kDown * (kLogRadius - kSawnOff));
    model.Cylinder(-kForward * length / 2.0f, kLogRadius, length, Pond::kBark, 0.1f)
        .Scale({1, 1, 0.62f})
        .Turn(90, 0, 0)
        .Sides(10);
    model.At()
        .Box(kDown * 0.25f, {kLogWidth, 0.5f, length + 0.08f}, Pond::kBark, 0.12f)
        .Gradient(moves ? kSteel : Color::Hex(0xE8BF85))
        .Sides(4);
    if (moves) {
        DrawChevron(model, {0, 0.03f, length * 0.3f}, 0, 0.8f, kYellow).Around(2);
    } else {
        model.Limb({0.7f, -0.6f, length * 0.2f}, {1.5f, -0.2f, length * 0.3f}, 0.2f, 0.12f, Pond::kBark)
            .Sides(5)
            .Around(2);
        model.Ball({1.6f, -0.1f, length * 0.3f}, 0.36f, Pond::kStalk).Gradient(kGrass).Sides(6).Around(2);
    }
    Show(object, model);
    MakeSolid(object, {.size = {kLogWidth, length}, .thickness = 1});
}

/// Trunks to run along, each at an angle to the last.
void Logs(Piece& piece) {
    const int count = piece.Count("count", 3);
    const float length = piece.Size("length", 6), zigzag = piece.json.Get("zigzag", 15.0f);
    const Vec3 gap(0, piece.json.Get("climb", 0.6f), piece.json.Get("spacing", 1.2f));
    Vec3 edge = kZero;
    for (int i = 0; i < count; ++i) {
        if (i > 0) edge += gap;
        const Quat facing = Euler(0, zigzag * Alternate(i), 0);
        const Vec3 along = facing * kForward;
        SceneObject& log = piece.root.AddChild("Log", edge + along * length / 2.0f, facing);
        MakeTrunk(log, length, false);
        log.Add<Rooted>(0.3f, Pond::kBark);
        for (const float at : {1.5f, length - 0.9f}) piece.Step(edge + along * at, Vec2(1.2f));
        edge += along * length;
    }
    piece.End(edge);
}

/// Trunks across the way that drift from side to side. The middle of the way is always on them.
void Drifters(Piece& piece) {
    constexpr float kOverlap = 2.6f;
    const int count = piece.Count("count", 3);
    const float travel = piece.Size("travel", 3.4f);
    const Vec3 pitch(0, piece.json.Get("climb", 0.4f), kLogWidth + piece.json.Get("spacing", 1.2f));
    Vec3 top(0, 0, kLogWidth / 2);
    for (int i = 0; i < count; ++i) {
        if (i > 0) top += pitch;
        const Vec3 move = kRight * travel * Alternate(i);
        SceneObject& log = piece.Device("Drifter", top - move / 2.0f);
        MakeTrunk(log.AddChild("Trunk", kZero, Euler(0, 90, 0)), travel + kOverlap, true);
        Shuttle::AddTo(log, {.move = move, .seconds = piece.Size("seconds", 3)});
        piece.Step(top, Vec2(1.2f));
    }
    piece.End(top + kForward * kLogWidth / 2.0f);
}

/// The start area: an island under the first checkpoint and whatever is laid next. It takes no room on the course.
void Meadow(Piece& piece) {
    constexpr float kBelow = 0.3f, kBehind = 16;
    const float radius = piece.Size("size", 36) / 2;
    piece.root.tag = "Stage0";
    SceneObject& ground = piece.root.AddChild("Ground", {0, -kBelow, radius - kBehind});
    MakeSolid(ground, {.size = Vec2(2 * radius), .thickness = 2, .round = true});

    ModelBuilder model;
    model.Cone(kDown * 0.9f, radius + 1.2f, 0.75f, Color::Hex(0xF5E2A8), radius).Sides(32);
    model.Cylinder(kDown * 0.3f, radius - 0.1f, 0.3f, Color::Hex(0x5DBE5A), 0.15f).Sides(32);
    RandomGenerator random(3);
    for (int i = 0; i < 46; ++i) {
        const Vec3 at = Euler(0, random.Range(0.0f, 360.0f), 0) * kForward * random.Range(0.4f, 0.95f) * radius;
        if (std::abs(at.x) < 5.5f) continue;
        model.At(at, Euler(0, random.Range(0.0f, 360.0f), 0), random.Range(1.1f, 1.7f));
        switch (i % 7) {
            case 0: std::abs(at.x) > 9 ? Tree(model, kGrass) : Bush(model, kGrass); break;
            case 1: Toadstool(model, at, random.Range(1.0f, 2.4f), Theme::Accent(i)); break;
            case 2: Bush(model, kGrass); break;
            default: Flower(model, Theme::Accent(i));
        }
    }
    Show(ground, model);
}

}  // namespace

void RegisterFrogPieces() {
    PieceKind::Register("lilies", [](Piece& piece) { LayPlants(piece, 3.2f, 0.4f, AddLily); });
    PieceKind::Register("toadstools", [](Piece& piece) { LayPlants(piece, 3.2f, 1.6f, AddToadstool); });
    PieceKind::Register("bobbers", [](Piece& piece) { LayPlants(piece, 3.2f, 0.4f, AddBobber); });
    PieceKind::Register("logs", Logs);
    PieceKind::Register("drifters", Drifters);
    PieceKind::Register("meadow", Meadow);
}

}  // namespace content
