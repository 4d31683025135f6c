// Pieces that lead up a cliff.
#include "Scripts/Logic/Ladder/Ladder.h"
#include "content/course/Hints.h"
#include "content/course/Piece.h"
#include "content/course/Scenery.h"
#include "content/course/pieces/Pieces.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Widgets.h"

namespace content {
namespace {

using namespace palette;

/// Stands a ladder on `foot`, against a wall that faces back along the course.
Transform& AddLadder(Piece& piece, Vec3 foot, float height) {
    constexpr float kHalfWidth = 0.6f, kRungPitch = 0.45f;
    ModelBuilder& model = piece.decor.At(foot + Vec3(0, 0, -0.1f));
    model.Limb({kHalfWidth, 0, 0}, {kHalfWidth, height + 0.5f, 0}, 0.08f, 0.08f, kEarth).Sides(6).Mirror();
    for (float y = kRungPitch; y < height; y += kRungPitch) {
        model.Box({0, y, 0}, {2 * kHalfWidth, 0.1f, 0.1f}, kCream, 0).Sides(4);
    }
    piece.decor.At();

    SceneObject& ladder = piece.root.AddChild("Ladder", foot);
    ladder.layer = Layer::Ladder;
    ladder.Add<BoxCollider>(Vec3(2 * kHalfWidth + 0.6f, height, 0.2f), Vec3(0, height / 2, 0));
    ladder.Add<Game::Ladder>().height = height;
    return ladder.transform;
}

/// A floor at the foot of a tower with a ladder up it.
void LadderTower(Piece& piece) {
    constexpr float kApron = 3, kDepth = 3.4f, kRoot = 1.5f;
    const float height = piece.Size("height", 4);
    const float width = piece.Size("width", 3.6f);
    piece.FloorStep({0, 0, kApron / 2}, {.size = {width, kApron}});
    piece.Block({0, -kRoot, kApron + kDepth / 2}, {width, height + kRoot, kDepth});
    Transform& ladder = AddLadder(piece, {0, 0, kApron}, height);

    RouteStep& top = piece.Step({0, height, kApron + kDepth / 2}, {width / 2, kDepth});
    top.move = RouteStep::Move::Ladder;
    top.aim = ladder;
    piece.End({0, height, kApron + kDepth});
}

/// A gap too wide to jump, with a cliff behind it and a web on a gate above the cliff. With "footway", small stones
/// offer a slow way round.
void WebGap(Piece& piece) {
    constexpr float kApron = 2.4f, kWidth = 5, kDepth = 4.6f, kRoot = 5;
    constexpr float kGateBack = 2, kBoardBottom = 2.4f, kBoardHeight = 3.6f, kWebRadius = 1.7f;
    const float span = piece.Size("span", 6);
    const float height = piece.json.Get("height", 0.0f);
    piece.FloorStep({0, 0, kApron / 2}, {.size = {3.4f, kApron}});
    const Vec3 ledge(0, height, kApron + span);
    piece.Block(ledge + Vec3(0, -height - kRoot, kDepth / 2), {kWidth, height + kRoot, kDepth});

    const Vec3 board = ledge + Vec3(0, kBoardBottom + kBoardHeight / 2, kGateBack);
    const Vec3 boardSize(kWidth, kBoardHeight, 0.4f);
    piece.decor.Box(board, boardSize, Color::Hex(0x5B45B8), 0.18f).Gradient(kViolet);
    piece.decor.Cylinder(ledge + Vec3(kWidth / 2 - 0.3f, 0, kGateBack), 0.18f, kBoardBottom + 0.1f, kCream)
        .Sides(8)
        .Mirror();
    piece.root.AddChild("Board", board).Add<BoxCollider>(boardSize);
    Cobweb(piece.decor.At(board - kForward * 0.25f), kWebRadius);
    piece.decor.At();

    // A web pulls towards a point 1 m behind where it sticks, and lets go within 1 m of that. Catching it in front
    // of the board, on a layer that bodies pass through, brings that point within the body's reach.
    SceneObject& catcher = piece.root.AddChild("WebCatcher", board - kForward);
    catcher.layer = Layer::Ladder;
    catcher.Add<BoxCollider>(Vec3(kWidth, kBoardHeight, 0.1f));
    if (piece.json.Get("hint", false)) {
        // It must be gone for whoever has landed under it, or they would tap again.
        constexpr float kFromTheLedge = 11;
        const Vec3 below = board + Vec3(0, -kBoardHeight / 2 - 0.4f, -0.6f);
        Label& hint = AddHint(piece.root, below, "Tap the web!", 0.6f, kYellow);
        hint.object.Parent()->Get<Canvas>()->nearestDistance = kFromTheLedge;
    }

    const bool hasFootway = piece.json.Get("footway", false);
    constexpr int kStones = 4;
    for (int i = 1; hasFootway && i <= kStones; ++i) {
        const float share = static_cast<float>(i) / (kStones + 1);
        const Vec3 top(-5.2f * std::sin(share * kPi), height * share, Lerp(kApron / 2 - 0.8f, ledge.z + 1.2f, share));
        piece.FloorStep(top, {.size = Vec2(1.9f), .round = true});
    }
    RouteStep& landing = piece.Step(ledge + kForward * 1.2f, {kWidth - 1, 2});
    if (!hasFootway) {
        landing.move = RouteStep::Move::Web;
        landing.aim = catcher.transform;
    }
    piece.Step(ledge + kForward * (kDepth - 1), {2, 1.6f});
    piece.End(ledge + kForward * kDepth);
}

}  // namespace

void RegisterClimbs() {
    // Ladders and webs are found by rays; it is the wall behind them that stops a body.
    Physics::IgnoreLayerCollision(Layer::Character, Layer::Ladder);
    PieceKind::Register("ladder", LadderTower);
    PieceKind::Register("web", WebGap);
}

}  // namespace content
