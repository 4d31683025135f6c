#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/DeerDadi/BoxTutorial.h"
#include "content/characters/MakeWay.h"
#include "content/course/Hints.h"
#include "content/course/pieces/Devices.h"
#include "content/modes/Modes.h"
#include "content/modes/deer/ForestProps.h"
#include "content/modes/deer/Forms.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Widgets.h"

namespace content {
namespace {

using namespace forest;
using namespace palette;

/// Bots have only one body, so a signpost's floor teaches them the gait that it asks for.
class PaceSetter final : public Component, public Game::ICharacterCollidable {
public:
    explicit PaceSetter(const Form& form) : _form(form) {}

    void OnCollisionEnterCallback(Game::Character& character) override {
        if (!character.isPlayer) _form.Tune(*character.controller);
    }

private:
    Form _form;
};

void DrawHoofprints(ModelBuilder& model, Vec3 centre) {
    for (const float side : {-1.0f, 1.0f}) {
        model.At(centre + Vec3(side * 0.32f, 0.02f, side * 0.3f));
        model.Cushion({0.11f, 0, 0}, {{-0.05f, 0.26f}, {0.1f, 0}, {0.06f, -0.18f}, {-0.07f, -0.18f}}, 0.02f, kBark)
            .Turn(90, 0, 0)
            .Mirror();
    }
    model.At();
}

/// A round board with the form's portrait, read by whoever comes up the course.
void AddSign(Piece& piece, Vec3 foot, const Form& form) {
    constexpr float kRadius = 1, kHeight = 2.5f;
    const Vec3 centre = foot + kUp * kHeight;
    piece.decor.Cylinder(foot + kForward * 0.2f, 0.11f, kHeight, kBark).Sides(6);
    ModelBuilder disc;
    disc.At(kZero, Euler(90, 0, 0));
    disc.Cylinder(kZero, kRadius + 0.16f, 0.14f, form.color).Sides(20).Glow(0.6f);
    disc.Cylinder(kDown * 0.03f, kRadius - 0.03f, 0.04f, kCream).Sides(20).Glow(0.8f);
    SceneObject& board = piece.Device("Board", centre).Add<MakeWay>(0.0f).object;
    Show(board, disc);

    SceneObject& picture = board.AddChild("Portrait", -kForward * 0.08f);
    const auto portrait = form.Portrait();
    picture.transform.SetLocalScale(Vec3(0.85f * kRadius / portrait->LocalBounds().extents.y));
    picture.Add<SpriteRenderer>(portrait);
    AddHint(piece.root, centre + kUp * (kRadius + 0.55f), form.talent, 0.5f, form.color);
}

/// A floor with a sign that says which body the way on wants. Its step's note says so too.
void Signpost(Piece& piece) {
    constexpr Vec2 kFloor(6, 4.4f);
    const Form form = piece.json["body"].OneOf<Form>({{kHumanForm.name, kHumanForm}, {kDeerForm.name, kDeerForm}});
    const Vec3 middle = kForward * kFloor.y / 2.0f;
    RouteStep& step = LastLanding(piece, kZero, kFloor);
    step.note = form.name;
    step.spot->object.Add<PaceSetter>(form);

    AddSign(piece, {(piece.json.Get("left", false) ? -1 : 1) * (kFloor.x / 2 - 0.4f), 0, kFloor.y - 0.6f}, form);
    piece.decor.Cylinder(middle, 1.35f, 0.04f, kCream).Sides(20);
    piece.decor.Cylinder(middle, 1.15f, 0.06f, form.color).Sides(20).Glow(0.3f);
    if (form.jumpSpeed > kHumanForm.jumpSpeed) {
        DrawHoofprints(piece.decor, middle + kUp * 0.06f);
    } else {
        for (const float z : {-0.25f, 0.45f}) DrawChevron(piece.decor, middle + Vec3(0, 0.08f, z), 0, 1, kWhite);
    }

    if (!piece.json.Get("tutorial", false)) return;
    // Low and deep, so that it stops the player with both feet near the ground, and is not leapt over.
    AddTrigger(piece.root, middle + kForward * 0.9f, {kFloor.x, 0.1f, kFloor.y - 1.8f}).object.Add<Game::BoxTutorial>();
}

/// Arrows up a face that the deer can clear; `top` is the middle of its upper edge.
void MarkRise(Piece& piece, Vec3 top) {
    for (const float below : {0.95f, 1.6f}) {
        DrawChevron(piece.decor, top + Vec3(0, -below, -0.1f), 0, 0.9f, kDeerForm.color).Turn(-90, 0, 0);
    }
}

/// Ledges, each too high for the human. The first stands against the floor before it.
void Cliffs(Piece& piece) {
    const int count = piece.Count("count", 2);
    const float size = piece.Size("size", 4.6f);
    const float spacing = piece.json.Get("spacing", 0.0f);
    const float zigzag = piece.json.Get("zigzag", 0.0f);
    for (int i = 0; i < count; ++i) {
        const auto place = static_cast<float>(i);
        const Vec3 edge(i % 2 == 1 ? zigzag : 0, kDeerRise * (place + 1), (size + spacing) * place);
        piece.FloorStep(edge + kForward * size / 2.0f, {.size = Vec2(size), .thickness = kDeerRise});
        MarkRise(piece, edge);
        piece.End(edge + kForward * size);
    }
}

/// A bridge with stacks of timber across it, too high for the human.
void Woodpiles(Piece& piece) {
    constexpr int kLogs = 3;
    constexpr float kLog = kDeerRise / kLogs;
    constexpr Vec2 kSpan(4, 5);
    constexpr Vec3 kPile(kSpan.x + 1.4f, kDeerRise, kLog);
    // The bridge is higher beyond each stack, which would otherwise come between the camera and the player.
    constexpr float kClimb = 1.4f;
    Vec3 edge = kZero;
    for (int i = 0, count = piece.Count("count", 2); i < count; ++i, edge += Vec3(0, kClimb, kSpan.y)) {
        Landing(piece, edge, kSpan);
        const Vec3 base = edge + kForward * (kSpan.y - kLog / 2);
        piece.root.AddChild("Woodpile", base).Add<BoxCollider>(kPile, kUp * kDeerRise / 2.0f);
        for (int log = 0; log < kLogs; ++log) {
            piece.decor.At(base + Vec3(kPile.x / 2, kLog * (static_cast<float>(log) + 0.5f), 0), Euler(0, 0, 90));
            Trunk(piece.decor, kLog * 0.53f, kPile.x, log);
        }
        piece.decor.At();
        MarkRise(piece, base + Vec3(0, kDeerRise, -kLog / 2));
    }
    LastLanding(piece, edge, kSpan);
}

/// Runways with gaps between them that are too wide for the deer.
void Leaps(Piece& piece) {
    const int count = piece.Count("count", 2);
    const Vec2 runway(piece.Size("width", 4.2f), piece.Size("length", 6.5f));
    const float bend = piece.json.Get("bend", 0.0f);
    Vec3 edge = kZero;
    float heading = 0;
    for (int i = 0; i <= count; ++i) {
        if (i > 0) {
            edge += Euler(0, heading + bend / 2, 0) * Vec3(0, -kHumanDrop, kHumanGap);
            heading += bend;
        }
        const Vec3 ahead = Euler(0, heading, 0) * kForward;
        piece.FloorStep(edge + ahead * runway.y / 2.0f, {.size = runway}, heading).size = {2, runway.y / 2};
        edge += ahead * runway.y;
        if (i == count) break;
        for (const float back : {0.7f, 1.7f, 2.7f}) {
            DrawChevron(piece.decor, edge - ahead * back + kUp * 0.05f, heading, 1.4f, kHumanForm.color);
        }
    }
    piece.End(edge, heading);
}

}  // namespace

void RegisterDeerPieces() {
    RegisterPortraits();
    PieceKind::Register("signpost", Signpost);
    PieceKind::Register("cliffs", Cliffs);
    PieceKind::Register("woodpiles", Woodpiles);
    PieceKind::Register("leaps", Leaps);
}

}  // namespace content
