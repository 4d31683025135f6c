/*
 * Decides who eats whom and what that earns. The detector is cast in each fixed update and reports
 * capsules to `OnEnemyEnter`, which leads to `KillEnemy` for the player or `AttackPlayer` for a
 * bot, while `BiteEnemy` is a separate way in. Both ways of eating go through `Swallow`, which
 * sets `isBeAttack` until `Revive` clears it. Experience is gained through `KillEnemy` and may
 * lead on to `UpLevel`.
 */
#include "Scripts/Logic/FishGrow/FishCharacter.h"

#include "Scripts/Logic/FishGrow/AiFishFollowWaypoint.h"
#include "Scripts/Logic/FishGrow/FishAi.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "Scripts/Logic/UI/FishGrow/UiFish.h"
#include "engine/tween/Tween.h"

namespace Game {
namespace {

// In real time.
constexpr float kChaseSeconds = 5;
constexpr float kChewSeconds = 0.3f;

}  // namespace

void FishCharacter::OnCreate() {
    if (!_boxDetector) return;
    _boxDetector->Bind(
        this, _enemies, [this](CapsuleCollider& capsule) { OnEnemyEnter(capsule); },
        [this](CapsuleCollider& capsule) { OnEnemyExit(capsule); });
}

void FishCharacter::OnFixedUpdate() {
    if (_boxDetector) _boxDetector->Cast();
}

int FishCharacter::Level() const {
    return fishRenderer->CharacterSkin ? fishRenderer->CharacterSkin->index : 0;
}

void FishCharacter::OnEnemyEnter(CapsuleCollider& capsule) {
    const Ref<FishCharacter> other = capsule.object.GetInParent<FishCharacter>();
    if (!other) return;
    if (!other->isPlayer) {
        // A bot must be strictly bigger to give chase, while the player may eat its equal: at
        // level 3 against 3 the bot stays calm and can be eaten.
        if (isPlayer) KillEnemy(other);
    } else if (!isPlayer && Level() > other->Level()) {
        AttackPlayer(*other);
    }
}

void FishCharacter::AttackPlayer(FishCharacter& player) {
    // Tests and claims the chase in one step, so a second bot that notices the player returns
    // here.
    if (std::exchange(player.hasBotChase, true)) return;
    const auto follower = object.Parent()->Get<AiFishFollowWaypoint>();
    follower->ChasePlayer();
    AfterRealTime(player, kChaseSeconds, [&player, follower] {
        player.hasBotChase = false;
        if (follower) follower->SetDefaul();
    });
}

void FishCharacter::KillEnemy(Ref<FishCharacter> victim) {
    // The two `isBeAttack` tests keep an eaten fish from eating, or being eaten again, before it
    // is revived.
    if (!victim || (victim->Level() > Level() && !isGaint) || isBeAttack || victim->isBeAttack) return;
    Swallow(*victim);

    FishManager& manager = *FishManager::Instance();
    manager.BreakMeat(victim->transform.Position());
    fishSfx->PlayFishBite();
    manager.Bite(transform.Position() + transform.Forward() * movement->BiteReach(), transform);

    movement->LockControl(true);
    movement->Rb().SetVelocity(kZero);
    movement->UnlockControlIn(kChewSeconds);
    // The victim's skin can still be read because `FishDie` merely deactivates it. An `expGet` of
    // 10 with a `doubleXp` of 2 earns 20.
    GainExperience(victim->fishRenderer->CharacterSkin->levelData.expGet * manager.doubleXp);
}

void FishCharacter::BiteEnemy(FishCharacter& victim) {
    if (victim.Level() > Level() || isBeAttack || victim.movement->isSheild) return;
    Swallow(victim);
    if (isPlayer) return;

    SceneObject& brain = *object.Parent();
    if (victim.isPlayer) {
        // The hunt is over, so the bot wanders again and the cleared flag lets another bot start a
        // chase later.
        brain.Get<AiFishFollowWaypoint>()->SetDefaul();
        victim.hasBotChase = false;
    }
    fishSfx->PlayFishBite();
    brain.Get<FishAi>()->SetLevel(Level() + 1);
}

void FishCharacter::Swallow(FishCharacter& victim) {
    // Set before `Die`, so that listeners to `eventDie` already find the victim marked as eaten.
    victim.isBeAttack = true;
    victim.Die();
    animator->Snap();
}

void FishCharacter::GainExperience(int amount) {
    // Added in 64 bits so that a large gain cannot overflow; what is stored is held between 0 and
    // the largest `int`.
    const int64_t sum = int64_t{DataFish::currenExp.Get()} + amount;
    DataFish::currenExp.Set(static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
    if (sum >= FishManager::Instance()->curentLevelData.expToNextLevel) UpLevel();
}

void FishCharacter::UpLevel() {
    if (PlayerFishLevel() == LastFishLevel()) return;
    FishManager& manager = *FishManager::Instance();
    manager.PlayFxUpLevel(transform.Position());
    fishSfx->PlayFishUpLevel();

    // Measured against the level being left, before the stored level moves on: 120 experience with
    // a threshold of 100 carries 20 over. One call climbs one level, even if the surplus would
    // reach the next.
    const int surplus = DataFish::currenExp.Get() - manager.curentLevelData.expToNextLevel;
    DataFish::currenLevel.Set(PlayerFishLevel() + 1);
    DataFish::currenExp.Set(surplus);
    manager.ApplyStoredLevel();
    manager.SetUpAiAfterPlayerDie();
    hasBotChase = true;
    UiFish::Open(*manager.uiFish->popupLevelUp);
}

void FishCharacter::Revive(Vec3 position, Quat /*rotation*/) {
    // Raised before the move, so listeners still find the body at its old place.
    eventRevive.Raise();
    ForceTeleport(position);
    isBeAttack = false;
    movement->UnLockControl();
}

void FishCharacter::ForceTeleport(Vec3 position) {
    movement->Rb().SetVelocity(kZero);
    movement->Rb().MovePosition(position);
}

}  // namespace Game
