/*
 * Assembles the game's bodies and the roots that own them. AddPlayer and BotTemplate both go
 * through AddBody, which adds the Character first, then passes it to helpers that put components
 * on the same object and store references to them in the Character. Order matters, since some
 * parts look up or read what an earlier step left there. AddPlayer joins the body to a screen and
 * a camera, while BotTemplate keeps the options and builds when its function runs.
 */
#include "content/characters/Characters.h"

#include "Scripts/Logic/AI/AIAvoidance.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/Character/CharacterDie.h"
#include "Scripts/Logic/Character/CharacterFallDetector.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Character/CharacterRenderer.h"
#include "Scripts/Logic/Character/CharacterScale.h"
#include "Scripts/Logic/Character/CharacterSfx.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/Player/GrappleClimb.h"
#include "Scripts/Logic/Player/PlayerControl.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/Player/PlayerGUIScale.h"
#include "content/characters/CameraRig.h"
#include "content/characters/MakeWay.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DropShadow.h"

namespace content {
namespace {

using namespace Game;

void AddPhysics(Character& character, const BodyOptions& options) {
    SceneObject& body = character.object;
    body.layer = Layer::Character;
    // With the default height of 1.2 the centre lies 0.6 up; centred on the origin, the capsule
    // would reach half its height below the feet.
    body.Add<CapsuleCollider>(options.radius, options.height).center = kUp * options.height / 2.0f;

    // Only a slap hands the body to physics. The damping keeps the throw to a few metres and the body on its feet.
    RigidBody& rigidBody = body.Add<RigidBody>();
    rigidBody.useGravity = false;
    rigidBody.mass = 1.6f;
    rigidBody.linearDamping = 1.2f;
    rigidBody.angularDamping = 8;

    character.motor = body.Add<CharacterMotor>();
    character.controller = body.Add<CharacterKC>();
    character.controller->motor = character.motor;
}

void AddLooks(Character& character, const BodyOptions& options) {
    SceneObject& body = character.object;
    character.animator = body.Add<CharacterAnimator>();
    character.rendererComp = body.Add<CharacterRenderer>();
    if (!options.model.empty()) {
        character.CharacterSkin = Template::Named(options.model).Instantiate(body).Get<CharacterSkin>();
        character.rendererComp->skin = character.CharacterSkin;
    }

    CharacterDie& death = body.Add<CharacterDie>();
    death._sfx = Sound("Sounds/Death");
    death._vfx = Template::Named(effects::kDeath);
    death._objRoot = body.AddChild("Shadow");
    death._objRoot->Add<DropShadow>();
}

/// A thud at the end of a jump or a fall.
class LandingSound final : public Component {
    // Sums the time off stable ground. The first grounded frame takes the sum and zeroes it, so a
    // flight of 0.3 s thuds once and the next frame compares 0. A step down that takes 0.1 s stays
    // silent.
    void OnUpdate() override {
        constexpr float kShortestFlight = 0.25f;
        if (!_character->IsOnStableGround()) {
            _airborne += Time::Delta();
        } else if (std::exchange(_airborne, 0.0f) > kShortestFlight) {
            PlaySoundAt(Sound("Sounds/Land"), transform.Position());
        }
    }
    // Looked up while the component is being constructed, so the Character must already be on the
    // object.
    Ref<Character> _character = object.Get<Character>();
    float _airborne = 0;
};

void AddSounds(Character& character, const BodyOptions& options) {
    character.CharacterSfx = character.object.Add<CharacterSfx>();
    character.CharacterSfx->_sfxFootsteps = Sound(options.footsteps);
    character.CharacterSfx->_sfxJump = Sound(options.jumpSound);
    character.CharacterSfx->_sfxJumpSpring = Sound("Sounds/JumpSpring");
    character.CharacterSfx->_sfxFly = Sound("Sounds/Fly");
    if (character.isPlayer) character.object.Add<LandingSound>();
}

void AddAttack(SceneObject& body) {
    CharacterAttack& attack = body.Add<CharacterAttack>();
    attack._sfxAttack = Sound("Sounds/Slap");
    attack._sfxBeAttack = Sound("Sounds/Hit");
    attack._vfxSlap = Template::Named(effects::kSlap);
}

void AddWebs(SceneObject& body, const BodyOptions& options) {
    GrappleClimb& grapple = body.Add<GrappleClimb>();
    // On the capsule's front at mid-height: (0, 0.6, 0.4) with the default sizes.
    grapple.head = body.AddChild("Head", {0, options.height / 2, options.radius});
    grapple.ropeCurve = {{0, 0}, {0.3f, 1}, {1, 0}};
}

/// A body is revived facing the way on, and so is the camera, unless its mode aims it otherwise.
void TurnCameraOnRevival(Character& body) {
    body.eventRevive.Add(body, [] {
        // The rig is looked up at each revival, not captured, because AddPlayer adds the camera
        // after the body. Without a rig nothing happens.
        if (const auto rig = CameraManager::FreeLook(); rig && rig->startBehindTarget) rig->SnapBehindTarget();
    });
}

}  // namespace

Character& AddBody(SceneObject& parent, const BodyOptions& options, bool isPlayer) {
    SceneObject& body = parent.AddChild("Body");
    Character& character = body.Add<Character>();
    // Set before the helpers run, because AddSounds reads it.
    character.isPlayer = isPlayer;
    AddPhysics(character, options);
    AddLooks(character, options);
    AddSounds(character, options);
    AddAttack(body);
    character.scale = body.Add<CharacterScale>();
    character.fallDetector = body.Add<CharacterFallDetector>();
    if (isPlayer) TurnCameraOnRevival(character);
    if (options.shootsWebs) AddWebs(body, options);
    // Calling an empty std::function throws, hence the test. `finish` runs before AddBody returns,
    // so the owner's own reference to this body is not yet set.
    if (options.finish) options.finish(character);
    return character;
}

Player& AddPlayer(const PlayerOptions& options) {
    SceneObject& root = SceneObject::Create("Player");
    Player& player = root.Add<Player>();
    player.control = root.Add<PlayerControl>();
    player.character = AddBody(root, options.body, true);
    // The pose goes to the body, not to the root, and is in place before the camera rig gets this
    // transform as its target.
    player.character->transform.SetPose(options.position, options.rotation);
    // `hud` is required: it is called without a test, and an empty std::function throws.
    player.gui = options.hud(root);
    player.guiScale = player.gui->object.GetInChildren<PlayerGUIScale>(Inactive::Include);
    player.cameraManager = AddCameraRig(root, player.character->transform);
    player.cameraManager->cameraTutorial->_objDeactiveWhenPlay = player.gui->object;
    return player;
}

Template BotTemplate(BodyOptions options) {
    // The function owns its copy of the options, so BotTemplate's caller need not keep them alive,
    // and every bot is built from the same values.
    return {"Bot", [options = std::move(options)](SceneObject& root) {
                AI& ai = root.Add<AI>();
                root.Add<AIAvoidance>();
                ai.character = AddBody(root, options, false);
                // Half the height aims the test at the middle of the body, 0.6 m up by default. It
                // is added after `finish` has run.
                ai.character->object.Add<MakeWay>(options.height / 2);
                ai.characterFoward = ai.character->object.AddChild("Forward").transform;
            }};
}

}  // namespace content
