/*
 * Turns recorded inputs into motion of the fish's rigid body. The setters only store vectors and
 * the skill request; the fixed step then turns and drives the fish and, if the skill is ready and
 * asked for, boosts it. The frame update casts the bite ray and matches the animation to the speed
 * reached. A boost raises `maxSpeed`, which driving and animation both read, and a timer undoes it
 * and starts the cooldown.
 */
#include "Scripts/Logic/FishGrow/FishMovement.h"

#include "Scripts/Event/Events.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace Game {
namespace {

constexpr float kLinearDamping = 2;
constexpr float kAngularDamping = 5;
constexpr float kVelocitySharpness = 1000;
constexpr float kLeastLookSquared = 0.001f;
constexpr float kBiteBeyondNose = 0.2f;
/// In real time.
constexpr float kSkillCooldown = 5;

}  // namespace

void FishMovement::OnCreate() {
    _character = object.Get<FishCharacter>();
    Rb().useGravity = false;
    Rb().linearDamping = kLinearDamping;
    Rb().angularDamping = kAngularDamping;
}

RigidBody& FishMovement::Rb() {
    // Fetched on first use, so a caller may ask for the body before `OnCreate` has run.
    if (!_rb) _rb = object.Get<RigidBody>();
    return *_rb;
}

void FishMovement::SetInputs(const CharacterKCInputPlayer& inputs) {
    _cameraRotation = inputs.cameraRotation;
    const Ref<Camera> camera = CameraManager::Main();
    // Without a main camera the stick has no frame to be read in, so the last movement and look
    // stay in force.
    if (!camera) return;
    _moveInputVector = camera->transform.DirectionToWorld(inputs.MoveInput());
    _lookInputVector = Normalized(_moveInputVector);
    _skillRequest = inputs.skillDown;
}

void FishMovement::SetInputs(const CharacterKCInputAI& inputs) {
    _moveInputVector = inputs.moveVector;
    _lookInputVector = inputs.lookVector;
}

void FishMovement::OnFixedUpdate() {
    // The skill waits as well: this step starts no boost while control is locked.
    if (isLockControl) return;
    Turn();
    Drive();
    if (isReadySkill && _skillRequest) {
        isReadySkill = _skillRequest = false;
        SpeedUp(FishManager::Instance()->curentLevelData.SpeedBoost);
    }
}

void FishMovement::Turn() {
    // The limit is on the squared length, so a look vector shorter than about 0.03 counts as rest.
    if (SqrLength(_lookInputVector) > kLeastLookSquared) {
        Rb().MoveRotation(
            Slerp(Rb().Rotation(), LookRotation(_lookInputVector), Time::Delta() * _orientationSharpness));
    } else if (_cameraRotation) {
        Rb().MoveRotation(*_cameraRotation);
    }
}

void FishMovement::Drive() {
    // Only the direction of the input counts: a stick half tilted still asks for the full
    // `maxSpeed`.
    const Vec3 wanted = Normalized(_moveInputVector) * maxSpeed;
    Rb().SetVelocity(Lerp(Rb().Velocity(), wanted, SmoothingFactor(kVelocitySharpness, Time::Delta())));
}

void FishMovement::OnCollisionEnter(const Collision& collision) {
    // Drops the part of the movement that points into the surface, so the fish slides along it
    // until the next input is recorded.
    _moveInputVector = ProjectOnPlane(_moveInputVector, collision.normal);
}

void FishMovement::OnUpdate() {
    CastBiteRay();
    PaceAnimation();
}

float FishMovement::BiteReach() const {
    return Capsule->height / 2 + kBiteBeyondNose;
}

void FishMovement::CastBiteRay() {
    if (!Capsule || !Capsule->object.IsActive()) return;
    const auto hit = Physics::Raycast(transform.Position(), transform.Forward(), BiteReach(), _layerMaskCharacter);
    if (!hit) return;
    if (const auto victim = hit->collider->object.GetInParent<FishCharacter>()) _character->BiteEnemy(*victim);
}

void FishMovement::PaceAnimation() {
    const float forwardSpeed = transform.DirectionToLocal(Rb().Velocity()).z;
    // Maps forward speed from the range `-maxSpeed` to `maxSpeed` onto -1 to 1: at a `maxSpeed` of
    // 6, a speed of 3 gives 0.75 and then 0.5.
    _character->animator->SetSpeed(2 * InverseLerp(-maxSpeed, maxSpeed, forwardSpeed) - 1);
}

void FishMovement::SpeedUp(float seconds) {
    ShowBoost(true);
    _character->fishSfx->PlayFishBoots();
    // Needs exactly one matching division in `ResetSkillRequest`: two overlapping boosts take 6 to
    // 12 and 24, and their ends bring it back to 6.
    maxSpeed *= boostUpSpeed;
    After(this, seconds, [this] { ResetSkillRequest(); });
}

void FishMovement::ResetSkillRequest() {
    ShowBoost(false);
    maxSpeed /= boostUpSpeed;
    // The cooldown counts from the end of the boost, not from its start.
    AfterRealTime(this, kSkillCooldown, [this] { isReadySkill = true; });
    EventBus<Event_Player_Skill>::Post(Event_Player_Skill(kSkillCooldown));
}

void FishMovement::ShowBoost(bool boosting) {
    FishManager::Instance()->PlayFxSpeedUp(boosting);
    if (!fx_bubble) return;
    fx_bubble->transform.SetPosition(transform.Position());
    fx_bubble->SetActive(boosting);
}

void FishMovement::UnlockControlIn(float seconds) {
    AfterRealTime(this, seconds, [this] { UnLockControl(); });
}

}  // namespace Game
