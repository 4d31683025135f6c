/*
 * Assembles the deer simulator: one player that owns two physics bodies, a human and a deer, of
 * which only the human is active at the start. AddSimulatorBody gives both bodies their common
 * parts, and AddHuman and AddDeer then add the collider and controller that suit each shape.
 * BuildDeerSimulatorScene links the bodies, the control, the camera and the HUD to the player,
 * then adds the glade and the scarecrow. The links are plain assignments, so each part has to be
 * created before the line that hands it on.
 */
#include "Scripts/Logic/DeerSimulator/DeerAttack.h"
#include "Scripts/Logic/DeerSimulator/DeerControl.h"
#include "Scripts/Logic/DeerSimulator/DeerController.h"
#include "Scripts/Logic/DeerSimulator/DeerPlayer.h"
#include "Scripts/Logic/DeerSimulator/DeerSfx.h"
#include "Scripts/Logic/DeerSimulator/HumanController.h"
#include "content/characters/CameraRig.h"
#include "content/effects/Effects.h"
#include "content/models/Models.h"
#include "content/modes/Modes.h"
#include "content/modes/simulator/Glade.h"
#include "content/modes/simulator/Scarecrow.h"
#include "content/screens/Hud.h"
#include "engine/render/DropShadow.h"
#include "engine/render/JointedRenderer.h"
#include "engine/scene/Template.h"

namespace content {
namespace {

using namespace Game;

/// No more than a step's height, or the round end would roll over obstacles that are meant to stop the body.
constexpr float kRadius = 0.3f;
/// How far the step ray reaches beyond the capsule: more than the body covers in a physics step.
constexpr float kStepReach = 0.15f;

// `Body` is the character component to add, and the model's template supplies the object that
// carries it. The caller still has to add a collider and a controller, which differ between the
// two.
template <class Body>
Body& AddSimulatorBody(SceneObject& parent, const char* model, StateDeerSkin state) {
    SceneObject& object = Template::Named(model).Instantiate(parent);
    object.layer = Layer::Character;
    // Physics may push the body but not turn it, or a capsule would tip over at the first knock.
    object.Add<RigidBody>().constraints = Constraints::FreezeRotation;
    object.Add<DropShadow>();

    Body& body = object.Add<Body>();
    body.animator = object.Add<HumanAnimator>();
    body.deerAttack = object.Add<DeerAttack>();
    // Both bodies use the same attack component, and this state tells it which of the two it
    // belongs to.
    body.deerAttack->_stateDeerSkin = state;
    body.targetCam = object.AddChild("TargetCam").transform;
    return body;
}

HumanCharacter& AddHuman(SceneObject& parent) {
    constexpr float kHeight = 1.4f;
    auto& human = AddSimulatorBody<HumanCharacter>(parent, models::kHuman, StateDeerSkin::human);
    // The centre is raised by half the height, 0.7, so that the capsule's lower end is at the
    // object's origin, where the feet are.
    human.object.Add<CapsuleCollider>(kRadius, kHeight).center = kUp * kHeight / 2.0f;
    human.renderer = human.object.Get<JointedRenderer>();

    auto& controller = human.object.Add<HumanController>();
    // Measured from the capsule's axis: 0.3 to its surface and 0.15 beyond, 0.45 in all.
    controller.stepRayLength = kRadius + kStepReach;
    controller.ladderLayerMask = Layer::Ladder;
    controller.ladderPadding = 0.05f;
    controller.ladderRayDistance = 0.4f;
    controller._vfxLegDeer = Template::Named(effects::kSparkle).Instantiate(human.object);
    human.controller = controller;
    return human;
}

DeerCharacter& AddDeer(SceneObject& parent) {
    constexpr float kLength = 1;
    auto& deer = AddSimulatorBody<DeerCharacter>(parent, models::kDeer, StateDeerSkin::deer);
    // The capsule lies along the body, so it is raised by its radius only, and its underside rests
    // at the origin's height.
    deer.object.Add<CapsuleCollider>(kRadius, kLength, Axis::Z).center = kUp * kRadius;
    deer.object.Add<DeerSfx>();
    deer.deerController = deer.object.Add<DeerController>();
    // The nose is half the length ahead of the centre, so this ray needs 0.65 where the human's
    // needs 0.45. Changing kLength moves both the collider and the ray.
    deer.deerController->stepRayLength = kLength / 2 + kStepReach;
    // The hind legs still find the ground while the nose rides up onto a slope.
    deer.deerController->_groundCheckDistance = 0.25f;
    return deer;
}

}  // namespace

void BuildDeerSimulatorScene() {
    SceneObject& root = SceneObject::Create("DeerPlayer");
    auto& player = root.Add<DeerPlayer>();
    player.deerControl = root.Add<DeerControl>();
    // The control and the player refer to each other, so this link can only be made once both
    // exist.
    player.deerControl->_deerPlayer = player;
    player.humanCharacter = AddHuman(root);
    player.deerCharacter = AddDeer(root);
    // The deer is switched off only after it is fully assembled, so the player already holds a
    // complete second body.
    player.deerCharacter->object.SetActive(false);
    // The camera starts on the human's own target; the deer has a separate one under its body.
    AddCameraRig(root, *player.humanCharacter->targetCam);

    const Hud hud = AddHud(root, {.type = MiniGameType::Deer,
                                  .skill = true,
                                  .skip = false,
                                  .skins = false,
                                  .testerPanel = false,
                                  .skillIcon = Icon::Swap});
    hud.progressBar.object.SetActive(false);
    player.gui = hud.gui;

    AddGlade();
    // The scarecrow is given the control, which therefore has to be in place by now.
    AddScarecrow(kScarecrowPlace, *player.deerControl);
    AddMusicAndBanner("Music/Deer");
}

}  // namespace content
