/*
 * Puts together the tower climb: it builds the tower from its course data, adds the player and
 * HUD, adapts the camera to the winding way, and gives the manager a template for its bots. The
 * camera and the tower are linked through `TowerBuilder::HeadingAt`, which turns a place on the
 * tower into the direction of the way on.
 */
#include "Scripts/Logic/AI/AIFollowWaypoint.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/GoosedTower/GoosedTowerManager.h"
#include "Scripts/Logic/GoosedTower/GoosedTower_Player.h"
#include "Scripts/Logic/GoosedTower/TowerOfHell_Character_TransformCheck.h"
#include "Scripts/Logic/UI/GoosedTower/UiGoosedTowerManager.h"
#include "content/models/Models.h"
#include "content/modes/CourseScene.h"
#include "content/modes/Modes.h"
#include "content/modes/tower/TowerBuilder.h"

namespace content {
namespace {

using namespace Game;

constexpr const char* kJumpSound = "Sounds/JumpGoose";
constexpr int kFirstBots = 8;

// Runs as the `finish` step of the bot template only; the player's body does not get these parts.
// The waypoint follower goes on the parent object, while the transform check and the attack
// settings belong to the body.
void MakeClimber(Character& bot) {
    bot.object.Add<TowerOfHell_Character_TransformCheck>();
    bot.object.Parent()->Add<AIFollowWaypoint>();
    bot.object.GetInParent<AI>()->SetIdleDurationRange(0.1f, 0.6f);
    // A slap can cost the whole climb here, so most are not dealt.
    CharacterAttack& attack = *bot.object.Get<CharacterAttack>();
    attack.percentNone = 0.75f;
    attack.percentAttackPlayer = 0.82f;
}

void FrameTheClimb(OrbitRig& rig, Character& body) {
    // Lower and wider than usual, since the way on is always upwards.
    rig.orbits[1] = {2.3f, 5.7f};
    rig.fieldOfView = 62;
    // The tower revives the body unrotated, whichever way the floor runs.
    rig.startBehindTarget = false;
    // On each revival the view is turned to face the way on from wherever the body now stands. At
    // the start landing the yaw is 115 degrees, so the heading is 115 - 90 - 25 = 0, straight
    // along +z. The listener keeps references to both the rig and the body.
    body.eventRevive.Add(rig, [&rig, &body] {
        rig.heading = TowerBuilder::HeadingAt(body.motor->TransientPosition());
        rig.Snap();
    });
}

}  // namespace

void BuildTowerScene() {
    // The builder is a temporary; what it lays stays in the scene under the "Tower" object.
    TowerBuilder(SceneObject::Create("Tower")).Build(LoadCourse("GoosedTower"));
    AddMusicAndBanner("Music/GooseTower");

    const auto [player, body, hud] = AddPlayerWithHud({.model = models::kTowerGoose, .jumpSound = kJumpSound},
                                                      {.type = MiniGameType::GoosedTower, .skill = true});
    FrameTheClimb(*player.cameraManager->_freeLook, body);

    auto& manager = SceneObject::Create("GoosedTowerManager").Add<GoosedTowerManager>();
    manager.uiGooseTowerManager = AddGoBackScreen<UiGoosedTowerManager>(hud);
    manager.player = player.object.Add<GoosedTower_Player>();
    manager.amountBot = kFirstBots;
    manager.aiPrefab = BotTemplate({.jumpSound = kJumpSound, .finish = MakeClimber});
}

}  // namespace content
