// The floors that a chaser guards.
#include "Scripts/Logic/BGM/PlaySound.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Monkey/AI/EnemyAI.h"
#include "Scripts/Logic/Monkey/AI/TriggerZone.h"
#include "content/course/pieces/Devices.h"
#include "content/models/Models.h"
#include "content/modes/monkey/Halls.h"
#include "content/modes/monkey/Ornaments.h"
#include "content/modes/monkey/Temple.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DropShadow.h"
#include "engine/scene/Template.h"

namespace content {
namespace {

using namespace palette;
using namespace temple;

constexpr size_t kColumns = 7;
// Seven cells fill the hall's width exactly, about 2.14 each. The message in Lair that asks for 7
// letters has to change along with kColumns.
constexpr float kCell = kHallWidth / kColumns;

/// Lets a chaser be heard from behind: it roars when it wakes and when it strikes, and stamps and rocks as it goes.
class GuardianCues final : public Component {
public:
    Ref<Game::EnemyAI> chaser;
    Ref<Transform> model;

private:
    void OnLateUpdate() override {
        constexpr float kRockDegrees = 5, kRockRate = 11;
        // The chaser may not have its agent yet, and the lines below all depend on it.
        if (!chaser->agent) return;
        const bool walks = chaser->agent->HasPath() && !chaser->agent->isStopped;
        // The stamping loop doubles as the memory of whether the chaser was already walking, so
        // this is true when it starts to move and not on later frames.
        const bool setsOff = walks && !_stamping.Playing();
        // The exchange has to come first, as it must store the new state on every frame that gets
        // here. The result is true just on the frame where isAttacking turns from false to true.
        const bool strikes = !std::exchange(_wasAttacking, chaser->isAttacking) && chaser->isAttacking;
        // Setting off without leave to chase stamps but does not roar.
        if (strikes || (setsOff && chaser->allowChase))
            Game::PlaySoundAt(Sound("Sounds/ChaserRoar"), transform.Position());
        if (setsOff) _stamping.Start(Sound("Sounds/Chaser"));
        if (!walks) _stamping.Stop();
        if (const auto player = _stamping.Playing()) player->SetPosition(transform.Position());

        // A share of full speed: standing still gives 0 and an upright model, full speed the whole
        // 5 degrees. The chaser's speed must therefore not be 0.
        const float pace = Length(chaser->agent->velocity) / chaser->speed;
        model->SetLocalEulerAngles({0, 0, kRockDegrees * pace * std::sin(kRockRate * Time::SinceSceneLoad())});
    }
    // Without this the loop would play on after the chaser is switched off.
    void OnDisable() override { _stamping.Stop(); }

    Game::SoundLoop _stamping;
    bool _wasAttacking = false;
};

Game::EnemyAI& AddGuardian(Piece& piece, Vec3 home, NavMesh& mesh) {
    constexpr float kRadius = 0.7f, kHeight = 2.2f;
    piece.decor.Cylinder(home, 0.95f, 0.05f, kDanger.Shaded(0.6f)).Sides(12).Glow(0.7f);
    SceneObject& guardian = piece.Device("Guardian", home);
    guardian.transform.SetLocalEulerAngles({0, 180, 0});
    // Solid to the player, but on a layer that the camera does not dodge.
    guardian.layer = Layer::Trigger;
    guardian.Add<CapsuleCollider>(kRadius, kHeight).center = kUp * kHeight / 2.0f;
    // Kinematic, so physics does not push it about and the agent alone is left to move it.
    guardian.Add<RigidBody>().isKinematic = true;
    guardian.Add<NavAgent>().mesh = mesh;
    guardian.Add<Game::CharacterAnimator>();
    guardian.Add<DropShadow>();

    auto& cues = guardian.Add<GuardianCues>();
    // The model hangs under a child of its own, so rocking tilts what is seen and not the collider
    // or the agent.
    cues.model = guardian.AddChild("Rocker").transform;
    Template::Named(models::kGuardian).Instantiate(cues.model->object);
    cues.chaser = guardian.Add<Game::EnemyAI>();
    cues.chaser->speed = piece.Size("speed", 3.2f);
    return *cues.chaser;
}

/// What a letter of the map stands for, other than the chaser.
void Furnish(Piece& piece, const JsonAsset& row, char letter, Vec3 at) {
    constexpr float kLow = 0.8f, kThin = 0.5f, kPillar = 1.5f, kPillarHeight = 2.1f;
    switch (letter) {
        case '.': break;
        case 'o':
            // Steps join the route in the order the map is read, nearest row first and left to
            // right within a row, so the position of each 'o' decides the path.
            piece.Step(at);
            DrawChevron(piece.decor, at + kUp * 0.04f, 0, 0.9f, kMint).Glow();
            break;
        // The low walls span a whole cell, so equal letters in a line join into one unbroken
        // fence.
        case '-': piece.Block(at, {kCell, kLow, kThin}); break;
        case '|': piece.Block(at, {kThin, kLow, kCell}); break;
        case '#':
            piece.Block(at, {kPillar, kPillarHeight, kPillar});
            Crystals(piece.decor, at + kUp * kPillarHeight, piece.json.Get("glow", kViolet));
            break;
        // A second G also ends up here, because Lair takes just the first as the chaser's home.
        default: row.Fail("expected only the letters . o - | # and one G");
    }
}

/// A floor as wide as the hall, furnished from a map whose last row is the nearest. Its chaser hunts whoever is on it.
void Lair(Piece& piece) {
    constexpr float kZoneHeight = 6;
    const std::vector<JsonAsset> rows = piece.json["map"].Items();
    // The length follows from the number of rows: 8 rows make a floor about 17.1 long.
    const Vec3 size(kHallWidth, kZoneHeight, kCell * static_cast<float>(rows.size()));
    const Vec3 middle(0, 0, size.z / 2);
    piece.Floor(middle, {.size = {size.x, size.z}});

    std::optional<Vec3> home;
    Vec3 at(0, 0, kCell / 2);
    // Read backwards, since the last row is the nearest. Cell centres run from z = 1.07 on and
    // from x = -6.43 to 6.43.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row, at.z += kCell) {
        const auto letters = row->As<std::string>();
        if (letters.size() != kColumns) row->Fail("expected 7 letters");
        at.x = (kCell - kHallWidth) / 2;
        for (const char letter : letters) {
            letter == 'G' && !home ? void(home = at) : Furnish(piece, *row, letter, at);
            at.x += kCell;
        }
    }
    if (!home) piece.json["map"].Fail("expected a G, where the chaser stands");

    NavMesh& mesh = piece.root.AddChild("NavMesh", middle).Add<NavMesh>();
    mesh.size = {size.x, 3, size.z};
    SceneObject& zone = piece.root.AddChild("Zone", middle);
    // The zone stops 0.75 short of the floor at both ends, so someone who has barely stepped on is
    // not hunted yet.
    AddTrigger(zone, kZero, size - kForward * 1.5f);
    // The zone needs the finished chaser, and the chaser needs the mesh to walk on, which sets the
    // order here.
    zone.Add<Game::TriggerZone>().botAI = AddGuardian(piece, *home, mesh);
    if (piece.json.Get("hint", false)) AddHint(piece.root, {0, 2.4f, 1}, "Follow the arrows\nand don't stop!");
    piece.End(kForward * size.z);
}

}  // namespace

void RegisterLairs() {
    PieceKind::Register("lair", Lair);
}

}  // namespace content
