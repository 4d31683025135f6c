// The goose course's own pieces.
#include "Scripts/Logic/Goosed/Object_Goosed_Checkpoint.h"
#include "content/course/pieces/Devices.h"
#include "content/modes/Modes.h"
#include "content/modes/goose/Farm.h"
#include "content/modes/goose/FarmProps.h"
#include "engine/physics/Collider.h"

namespace content {
namespace {

using namespace farm;
using namespace palette;

/// How far below the piece's origin the yard lies.
float DepthOfYard(const Piece& piece) {
    // The root must already be in its final place when a piece asks this.
    return piece.root.transform.Position().y - Farm::kGroundLevel;
}

/// Stacks of hay, each higher than the one before.
void Bales(Piece& piece) {
    constexpr float kDeepest = 3.4f, kShallow = 1.2f;
    const int count = piece.Count("count", 4);
    const float size = piece.Size("size", 3), spacing = piece.json.Get("spacing", 0.7f);
    const float climb = piece.Size("climb", 0.6f), zigzag = piece.json.Get("zigzag", 0.0f);
    // Close to the yard the stacks reach down to it. Higher up they are only 1.2 deep below the
    // origin.
    const float depth = DepthOfYard(piece) < kDeepest ? DepthOfYard(piece) : kShallow;
    // The centre of the current stack's upper face. Half a size forward puts the first stack's
    // near edge on the origin.
    Vec3 top(0, 0, size / 2);
    for (int i = 0; i < count; ++i) {
        if (i > 0) top += Vec3(0, climb, size + spacing);
        // The first and last stacks stay on the axis, so that the piece is entered and left
        // straight whatever the zigzag.
        top.x = i == 0 || i == count - 1 ? 0 : zigzag * Alternate(i);
        // All stacks share one base and differ in height: with a depth of 1.2 and a climb of 0.6,
        // the third is 2.4 high.
        piece.Block({top.x, -depth, top.z}, {size, top.y + depth, size});
        piece.Step(top, Vec2(size));
    }
    piece.End(top + kForward * size / 2.0f);
}

/// A take-off pad before a barn, whose roof is the way on.
void BarnRoof(Piece& piece) {
    constexpr float kWidth = 6.4f, kLowest = 3.5f, kHighest = 6.5f;
    const Barn barn{{kWidth, piece.Size("height", 5), piece.Size("length", 7)}};
    if (barn.size.y < kLowest || barn.size.y > kHighest) piece.json["height"].Fail("expected 3.5 to 6.5");
    const float front = LayTakeOff(piece, kWidth);
    // Puts the barn's near wall right where the take-off ends.
    const Vec3 middle(0, 0, front + barn.size.z / 2);
    piece.Floor(middle, {.size = {kWidth, barn.size.z}});

    SceneObject& building = piece.root.AddChild("Barn", middle);
    ModelBuilder model;
    barn.Draw(model, PaintworkOf(piece.json.Get("paint", 0)));
    Show(building, model);
    barn.MakeSolid(building);
    // The roof is reached by flying, which the route has to be told. The landing is 2.6 wide, half
    // a unit in from each edge of the level top.
    piece.Step({0, barn.size.y, front + 2}, {barn.TopWidth() - 1, 3}).move = RouteStep::Move::Fly;
    piece.Step({0, barn.size.y, front + barn.size.z - 1}, {2, 2});
    // The way goes on from the far end at roof height, not from the ground.
    piece.End({0, barn.size.y, front + barn.size.z});
}

/// A gap too wide to jump, behind a gate too high to jump. The gate is also what makes a bot take off.
void GateGap(Piece& piece) {
    constexpr float kWidth = 4.6f, kGate = 2.2f, kWidest = 4;
    const float span = piece.Size("span", 3.5f), height = piece.json.Get("height", 1.0f);
    if (span > kWidest) piece.json["span"].Fail("too far to fly");
    const float edge = LayTakeOff(piece, kWidth);
    // The collider is 0.1 thick, so this sets its far face flush with the edge and leaves no ledge
    // behind the gate.
    const Vec3 post(kWidth / 2 - 0.1f, 0, edge - 0.05f);
    Fence(piece.decor, post, {-post.x, 0, post.z}, kGate, 1.4f);
    // The fence goes into the decor. What blocks the way is this one box, from the floor up to
    // 2.2.
    piece.root.AddChild("Gate", {0, kGate / 2, post.z}).Add<BoxCollider>(Vec3(kWidth, kGate, 0.1f));
    LastLanding(piece, {0, height, edge + span}, {kWidth, 4}).move = RouteStep::Move::Fly;
}

/// One hen house whose ridge runs across the way, with its near eaves on `eaves`.
void LayCoop(Piece& piece, Vec3 eaves, Vec2 size) {
    constexpr float kPitch = 20, kSheet = 0.24f, kWall = 2.2f;
    constexpr int kRows = 4;
    const Paintwork paint = PaintworkOf(piece.NextSerial());
    // For a depth of 4 the run is 2, the rise 0.73 and the slope 2.13.
    const float run = size.y / 2, rise = run * std::tan(Radians(kPitch)), slope = std::hypot(run, rise);
    const Vec3 ridge = eaves + Vec3(0, rise, run);
    // Both halves are built alike, from the ridge downhill along their own z, and the second is
    // turned round to face the near eaves.
    for (const float yaw : {0.0f, 180.0f}) {
        SceneObject& side = piece.root.AddChild("Roof", ridge, Euler(kPitch, yaw, 0));
        // Sunk by half its thickness, so that its upper face passes exactly through ridge and
        // eaves.
        side.Add<BoxCollider>(Vec3(size.x, kSheet, slope), Vec3(0, -kSheet / 2, slope / 2));
        ModelBuilder model;
        for (int row = 0; row < kRows; ++row) {
            const Vec3 centre(0, -kSheet / 2, slope * (static_cast<float>(row) + 0.5f) / kRows);
            // Each row is tilted a little and slightly too long, so that the sheets overlap. The
            // collider stays one flat slab, so feet do not catch on them.
            model
                .Box(centre, {size.x, kSheet, slope / kRows + 0.06f}, paint.roof.Shaded(row % 2 == 0 ? 1 : 0.86f),
                     0.05f)
                .Turn(-5, 0, 0)
                .Sides(4);
        }
        // Fills the gable under the sheets. It is 0.02 narrower than the walls below, so that
        // their faces do not coincide.
        model.Box({0, -0.5f, slope * 0.42f}, {size.x - 0.52f, 0.7f, slope * 0.75f}, paint.walls, 0);
        Show(side, model);
    }
    piece.decor.Box(ridge, {size.x + 0.1f, 0.12f, 0.3f}, kCream, 0.04f).Sides(4);

    // Named as a block, so that it gets stilts like one.
    const Vec3 walls(size.x - 0.5f, kWall, size.y - 0.6f);
    // The walls begin 0.1 below the eaves, leaving the roof's edge free.
    SceneObject& house = piece.root.AddChild("Block", eaves + Vec3(0, -0.1f - kWall / 2, run));
    house.Add<BoxCollider>(walls);
    ModelBuilder model;
    model.Box(kZero, walls, paint.walls.Shaded(0.8f), 0.06f).Gradient(paint.walls).Sides(4);
    // Each box runs right through the house, so one gives a window on two opposite walls.
    for (const Vec3 through : {Vec3(walls.x, 0.8f, 0.8f), Vec3(0.8f, 0.8f, walls.z)}) {
        model.Box(kZero, through + Vec3(0.1f), kYellow, 0).Glow(0.6f);
        // Wider than the pane but shorter along its length: it sticks out 0.02 from the wall and
        // the pane 0.05, so the pane shows within a frame.
        model.Box(kZero, glm::max(through, Vec3(1.2f)) + Vec3(0.04f), kCream, 0);
    }
    Show(house, model);
    piece.Step(ridge, {size.x - 1, 1.6f});
}

/// Pitched roofs to run over and jump between.
void Coops(Piece& piece) {
    const int count = piece.Count("count", 3);
    const Vec2 size(piece.Size("width", 4.2f), 4);
    const float spacing = piece.json.Get("spacing", 0.7f), zigzag = piece.json.Get("zigzag", 0.0f);
    Vec3 eaves = kZero;
    for (int i = 0; i < count; ++i) {
        if (i > 0) eaves.z += size.y + spacing;
        // The shift goes to every second house and is not kept in `eaves`, so the end stays on the
        // axis. Three houses at the defaults begin at 0, 4.7 and 9.4.
        LayCoop(piece, eaves + kRight * zigzag * static_cast<float>(i % 2), size);
    }
    piece.End(eaves + kForward * size.y);
}

/// Giant flowers to hop across.
void Sunflowers(Piece& piece) {
    constexpr float kLongestStalk = 18, kDangling = 3;
    const int count = piece.Count("count", 4);
    const float size = piece.Size("size", 3), spacing = piece.json.Get("spacing", 0.7f);
    const float climb = piece.json.Get("climb", 0.4f), zigzag = piece.json.Get("zigzag", 0.8f);
    Vec3 top(0, 0, size / 2);
    for (int i = 0; i < count; ++i) {
        const float side = i == 0 || i == count - 1 ? 0 : zigzag * Alternate(i);
        // Limited to the pitch, or a wide zigzag would put a negative number under the root below.
        const float pitch = size + spacing, across = std::min(std::abs(side - top.x), pitch);
        // Heads keep the same distance between centres, seen from above, however far they swing
        // aside. With a pitch of 3.7, a sideways move of 0.8 leaves 3.61 forward, one of 1.6
        // leaves 3.34.
        if (i > 0) top = {side, top.y + climb, top.z + std::sqrt(pitch * pitch - across * across)};
        SceneObject& flower = piece.root.AddChild("Sunflower", top);
        ModelBuilder model;
        SunflowerHead(model, size / 2);
        // High above the yard a stalk would run through the stages below.
        const float stalk = DepthOfYard(piece) < kLongestStalk ? DepthOfYard(piece) + top.y : kDangling;
        const float bow = 0.5f * Alternate(i);
        // Bends one way and then the other, but ends straight below the head.
        model.Tube({kDown * 0.5f, {bow, -stalk / 3, 0}, {-bow, -stalk * 2 / 3, 0}, kDown * stalk}, 0.22f, 0.26f, kLeaf)
            .Sides(6);
        for (float y = 1.8f; y < stalk; y += 4) {
            model.Ellipsoid({1.1f, -y, 0}, {1.1f, 0.08f, 0.55f}, kLeaf).Turn(0, 0, 20).Sides(6).Sway(0.08f).Mirror();
        }
        Show(flower, model);
        MakeSolid(flower, {.size = Vec2(size), .thickness = 0.3f, .round = true});
        // Smaller than the head because the head is round: a square of 0.7 sizes just fits inside
        // the circle.
        piece.Step(flower, Vec2(size * 0.7f));
    }
    piece.End(top + kForward * size / 2.0f);
}

/// A resting place with golden eggs, which is an object checkpoint. The course may turn on it.
void Nest(Piece& piece) {
    constexpr float kRadius = 2.1f;
    const float turn = piece.json.Get("turn", 0.0f);
    const Vec3 centre(0, 0, kRadius);
    // Turned by half the bend, so that the nest faces evenly between the way in and the way out.
    SceneObject& nest = piece.root.AddChild("Nest", centre, Euler(0, turn / 2, 0));
    ModelBuilder model;
    model.Lathe(kZero, {{0, -1.2f}, {kRadius * 0.7f, -0.9f}, {kRadius, -0.1f}, {kRadius - 0.3f, 0}, {0, 0}}, kDarkWood)
        .Gradient(kHay)
        .Sides(16);
    model.Torus(kDown * 0.1f, kRadius - 0.2f, 0.22f, kWood).Sides(16).Roughen(0.05f);
    model.Box({0, 0.1f, kRadius - 0.2f}, {1.3f, 0.06f, 0.06f}, kHay, 0).Turn(0, 22, 6).Sides(4).Around(13).Fine();
    // Mirrored, these two make four eggs, all near the sides and off the line through the middle.
    for (const Vec3 egg : {Vec3(1.45f, 0.3f, 0.3f), Vec3(1.4f, 0.3f, -0.3f)}) {
        model.Ellipsoid(egg, {0.26f, 0.35f, 0.26f}, Color::Hex(0xFFB81F)).Gradient(kCream).Glow(0.5f).Sides(9).Mirror();
    }
    Show(nest, model);
    MakeSolid(nest, {.size = Vec2(2 * kRadius), .round = true});
    nest.Add<Game::Object_Goosed_Checkpoint>();
    piece.Step(nest, Vec2(2.4f));
    // Leaves over the rim in the new direction, 0.1 inside the edge. With a turn of 90 the end
    // lies 2 to the side of the centre.
    piece.End(centre + Euler(0, turn, 0) * kForward * (kRadius - 0.1f), turn);
}

}  // namespace

// The functions above are private to this file, so a piece is reached through the name given here.
// Each reads its sizes from the piece, lays itself out along +z from the origin and marks the
// steps of the route on the way.
void RegisterGoosePieces() {
    PieceKind::Register("bales", Bales);
    PieceKind::Register("barn", BarnRoof);
    PieceKind::Register("gate", GateGap);
    PieceKind::Register("coops", Coops);
    PieceKind::Register("sunflowers", Sunflowers);
    PieceKind::Register("nest", Nest);
}

}  // namespace content
