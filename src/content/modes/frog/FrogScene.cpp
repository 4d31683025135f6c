#include "Scripts/Logic/BGM/PlaySound.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/FrogJump/Character_FrogJump.h"
#include "Scripts/Logic/FrogJump/FrogJumpManager.h"
#include "Scripts/Logic/Player/PlayerControl.h"
#include "Scripts/Logic/UI/FrogJump/UiFrogJump.h"
#include "Scripts/Logic/UI/UIPointerClick.h"
#include "content/effects/Effects.h"
#include "content/models/Models.h"
#include "content/modes/CourseScene.h"
#include "content/modes/Modes.h"
#include "content/modes/frog/FrogCastle.h"
#include "content/modes/frog/FrogEnding.h"
#include "content/modes/frog/Pond.h"
#include "content/sounds/Sounds.h"
#include "engine/render/ParticleSystem.h"

namespace content {
namespace {

using namespace Game;

/// A full charge rises 3.6 m and carries 4.4 m.
constexpr float kFullChargeSpeed = 15;
/// As long as the crouch and the sound of charging.
constexpr float kChargeSeconds = 0.8f;
constexpr int kFirstBots = 10;

void MakeBot(SceneObject& body) {
    body.Add<Character_FrogJump_AI>();
    // Being knocked off costs the player far more here than in the spider course, so few bots try, and only close up.
    CharacterAttack& attack = *body.Get<CharacterAttack>();
    attack.percentNone = 0.5f;
    attack.percentAttackPlayer = 0.6f;
    attack.range = 2.5f;
}

BodyOptions FrogBody(bool isPlayer) {
    return {
        .model = isPlayer ? models::kFrog : "", .jumpSound = "Sounds/JumpFrog", .finish = [isPlayer](Character& body) {
            body.controller->_jumpUpSpeedHold = kFullChargeSpeed;
            body.object.Add<Character_FrogJump>();
            if (!isPlayer) MakeBot(body.object);
        }};
}

UiFrogJump& AddScreen(const Hud& hud) {
    auto& screen = AddGoBackScreen<UiFrogJump>(hud);
    screen.popupTutorial =
        AddTutorialPopup(hud.popups, "Frog Hop",
                         {{Icon::Jump, "Hold the jump button, then let go.\nHold longer to jump higher!"},
                          {Icon::Flag, "Hop from flag to flag, and stay out of the water."},
                          {Icon::Heart, "The princess is waiting at the castle."}});
    return screen;
}

void SoundTheCharge(UIPointerClick& button) {
    const SoundRef charge = Sound("Sounds/HoldCharge");
    button.eventDown.Add(&button, [charge] {
        if (UsesHoldJump()) PlaySound(charge);
    });
    button.eventUp.Add(&button, [charge] { AudioManager::Stop(charge); });
}

/// Towards the castle, then down past its crag and through the coils of the course to the frog.
void AddFlight(const Transform& castle) {
    constexpr Vec3 kByTheCastle[] = {{-6, 9, -52}, {-2, 5, -34}, {3, 0, -18}, {13, -9, -2}};
    constexpr Vec3 kByTheStart[] = {{23, 17, 19}, {18, 6, 12}, {11, 1, 6}, {4, -1, 2}};
    AddFirstFlight({{castle.Position(), castle.Rotation(), kByTheCastle}, {.points = kByTheStart}});
}

}  // namespace

void BuildFrogScene() {
    const Pond theme;
    const CourseBuilder course = LayCourse("FrogJump", theme);
    course.stages.front().root.tag = "Stage0";
    for (const Stage& stage : course.stages) {
        if (&stage != &course.stages.back()) stage.checkpoint.Add<Rooted>(0.9f, Pond::kStalk);
    }
    SceneObject& castle = AddCastle(course.root, course.stages.back().checkpoint.transform);
    Pond::Surround(course);
    AddFlight(castle.transform);
    AddMusicAndBanner("Music/Frog");

    const auto [player, body, hud] =
        AddPlayerWithHud(FrogBody(true), {.type = MiniGameType::FrogJump, .holdGauge = true});
    player.control->maxHoldTime = kChargeSeconds;
    // The ending switches the player off and on again, which would give the view back to a camera under it.
    player.cameraManager->object.SetParent(course.root);
    SoundTheCharge(*hud.gui.objAction->Get<UIPointerClick>());

    auto& manager = SceneObject::Create("FrogJumpManager").Add<FrogJumpManager>();
    manager.useHoldJump = true;
    manager.uiFrogJump = AddScreen(hud);
    manager.player = player.object.Add<FrogJump_Player>();
    manager.player->character = body.object.Get<Character_FrogJump>();
    manager.vfxJump = Template::Named(effects::kJump).Instantiate(manager.object).Get<ParticleSystem>();
    manager.amountBot = kFirstBots;
    manager.aiPrefab = BotTemplate(FrogBody(false));

    SceneObject& princess = AddFrogEnding(castle, manager, hud);
    course.root.Get<Route>()->steps.push_back({.spot = princess.transform});
}

}  // namespace content
