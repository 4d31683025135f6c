/*
 * Carries a slap from the choice of a target to its recovery. Attack draws one character in front,
 * and after a short wind-up OnHit takes the target from its motor and throws it with physics.
 * Recover later hands the body back to the motor. The isReady flag gates the start: an attack
 * clears it, and a timer sets it again after reloadTime.
 */
#include "Scripts/Logic/Character/CharacterAttack.h"

#include "Scripts/Event/Events.h"
#include "Scripts/Logic/BGM/PlaySound.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Character/CharacterRenderer.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "Scripts/Logic/Player/Player.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "framework/core/ExtensionsGameObject.h"
#include "framework/core/ExtensionsList.h"

namespace Game {
namespace {

constexpr float kHighestTarget = 1;
constexpr float kWindUp = 0.2f;
constexpr float kUpwardImpulse = 7;
constexpr float kRecoveryTime = 2.5f;

void PointCameraAt(Transform& target) {
    if (const auto cameras = CameraManager::INSTANCE()) cameras->cameraThirdPerson->SetTarget(target);
}

// Gravity and speed are cleared before the motor returns, so that nothing is left of the throw.
// The motor is then told where physics has left the body. A locked target reads as Die as well, so
// its motor stays off here until it is unlocked.
void Recover(Character& target) {
    const bool dead = target.state == Character::State::Die;
    target.Body().useGravity = false;
    target.Body().SetVelocity(kZero);
    target.motor->SetPositionAndRotation(target.transform.Position(), target.transform.Rotation());
    if (!dead) target.motor->SetEnabled(true);
    target.animator->SetJumping(false);
    target.controller->SetStateCurrent(CharacterKC::State::Default);
    // The deer course may have swapped the body in the meantime.
    if (target.isPlayer && target.object.IsActive()) PointCameraAt(target.transform);
    if (dead) return;

    if (const auto skin = target.rendererComp->skin) skin->SetPos(target);
    // Comes last because Kill switches the motor off, and the steps above would switch it on
    // again.
    if (!target.isPlayer && ActiveRules().slapKillsBots) target.Kill();
}

}  // namespace

void CharacterAttack::OnCreate() {
    _character = object.Get<Character>();
}

void CharacterAttack::OnUpdate() {
    // The count stands still while isReady is false. With a reloadTime of 5, a bot that stays on
    // the ground waits 5 seconds to be ready and counts 5 more, so it attacks about every 10.
    if (!_character || _character->isPlayer || !isReady) return;
    _countTime += Time::Delta();
    if (_countTime < reloadTime) return;
    _countTime = 0;
    Attack();
}

void CharacterAttack::Attack() {
    if (!isReady || _character->WasKilled()) return;
    if (_character->isPlayer) {
        PlaySound(_sfxAttack);
        EventBus<Event_Player_Slap>::Post(Event_Player_Slap(reloadTime));
    } else {
        ChooseTypeAttack();
    }
    isReady = false;
    After(this, reloadTime, [this] { ResetSlap(); });

    const std::vector<Ref<Character>> candidates = Candidates();
    // One candidate is drawn first and judged afterwards, so a bot that is out for the player may
    // draw another bot and hit nobody.
    const Ref<Character> target = candidates.empty() ? nullptr : GetRandom(candidates);
    const bool hits = target && MayHit(*target);
    // The player swings even at empty air, a bot just when it is going to hit. The reload has been
    // spent in both cases.
    if (hits || _character->isPlayer) _character->animator->AnimAttack();
    if (!hits) return;
    AfterRealTime(this, kWindUp, [this, target] {
        if (target) OnHit(*target);
    });
}

void CharacterAttack::ChooseTypeAttack() {
    const float draw = Random::Value();
    // The second field is an upper edge and not a share. With 0.2 and 0.5, a draw of 0.1 gives
    // None, 0.35 Player and 0.7 Bot, so the chances are 20, 30 and 50 percent.
    _typeAttack = draw < percentNone           ? TypeAttack::None
                  : draw < percentAttackPlayer ? TypeAttack::Player
                                               : TypeAttack::Bot;
}

std::vector<Ref<Character>> CharacterAttack::Candidates() const {
    std::vector<Ref<Character>> candidates;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(transform.Position(), range, enemyLayer)) {
        const Ref<Character> other = collider->object.Get<Character>();
        const Vec3 offset = collider->transform.Position() - transform.Position();
        // A positive dot product admits the whole half-space ahead, up to 90 degrees to either
        // side. Height is limited upwards but not downwards.
        if (other && Dot(Normalized(offset), transform.Forward()) > 0 && offset.y <= kHighestTarget)
            candidates.push_back(other);
    }
    return candidates;
}

bool CharacterAttack::MayHit(const Character& target) const {
    if (_character->isPlayer || _typeAttack == TypeAttack::All) return true;
    return _typeAttack == (target.isPlayer ? TypeAttack::Player : TypeAttack::Bot);
}

void CharacterAttack::OnHit(Character& target, Vec3 /*unusedDirection*/) {
    // Checked here as well as at the start, since the target may have died or begun to climb
    // during the wind-up. A locked character is spared too.
    if (target.state == Character::State::Die || target.controller->stateCurrent() == CharacterKC::State::Climbing)
        return;
    target.animator->SetVelocityZ(0);
    if (target.isPlayer && target.CharacterSkin) PointCameraAt(target.CharacterSkin->transform);
    if (target.isPlayer || _character->isPlayer) PlaySoundAt(_sfxBeAttack, target.transform.Position());
    VfxSlap(target.transform.Position());

    target.Body().useGravity = true;
    // The motor has to let go before the impulse, or it would go on steering the body. By default
    // the impulse is 15 forward and 7 up.
    target.motor->SetEnabled(false);
    target.Body().AddForce(transform.Forward() * forceAttack + kUp * kUpwardImpulse, ForceMode::Impulse);
    target.animator->SetJumping(true);
    AfterRealTime(target, kRecoveryTime, [&target] { Recover(target); });
}

void CharacterAttack::AttackPlayer() {
    OnHit(*Player::Instance()->character);
}

void CharacterAttack::VfxSlap(Vec3 position) const {
    if (_vfxSlap) Create(_vfxSlap, position + kUp);
}

}  // namespace Game
