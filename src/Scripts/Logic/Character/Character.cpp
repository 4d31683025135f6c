/*
 * Moves a body between living, dead and locked by changing its state, motor and rigid body
 * together, and raises events that other components follow. Death and locking share State::Die,
 * and the _killed flag tells them apart.
 */
#include "Scripts/Logic/Character/Character.h"

#include "Scripts/Logic/AI/AIFollowWaypoint.h"
#include "Scripts/Logic/AI/AIWaypointManager.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Player/Player.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "framework/core/ExtensionsMath.h"

namespace Game {

RigidBody& Character::Body() const {
    return *object.Get<RigidBody>();
}

void Character::Kill() {
    if (state == State::Die) return;
    state = State::Die;
    _killed = true;
    SetEnabled(false);
    eventDie.Raise();
}

void Character::Revive(Vec3 position, Quat rotation) {
    state = State::Normal;
    _killed = false;
    _revivedAt = Time::Now();
    // Halting before the motor is switched on again keeps an old climb or velocity from carrying
    // on at the new place.
    controller->Halt();
    motor->SetPositionAndRotation(position, rotation);
    SetEnabled(true);
    eventRevive.Raise();
}

bool Character::WasJustRevived() const {
    constexpr double kFewSteps = 0.1;
    return _revivedAt && Time::Now() - *_revivedAt < kFewSteps;
}

void Character::SetEnabled(bool enabled) {
    motor->SetEnabled(enabled);
    Body().isKinematic = !enabled;
}

void Character::LockControl(bool isLock) {
    animator->SetEnabled(!isLock);
    controller->SetEnabled(!isLock);
    SetEnabled(!isLock);
    Body().constraints = isLock ? Constraints::FreezeAll : Constraints::None;
    state = isLock ? State::Die : State::Normal;
    // Unlocking also wipes the mark of a real death and raises no eventRevive, so a caller that
    // must leave the dead alone asks WasKilled first.
    if (!isLock) _killed = false;
}

void Character::Ice(float seconds) {
    LockControl(true);
    AfterRealTime(this, seconds, [this] { LockControl(false); });
}

void Character::ActiveBooster(std::string_view /*type*/) {
    boosterJetpackEnabled = true;
    eventBoosterUpdate.Raise();
}

void Character::DeactiveBooster() {
    boosterJetpackEnabled = false;
    boosterShoesEnabled = false;
    controller->jumpUpSpeedMultiple = 1;
    eventBoosterUpdate.Raise();
}

int Character::RandomIndexWaypointSpawn() {
    constexpr Vec2Int kScatter{-5, 5};
    const AIWaypointManager& manager = *AIWaypointManager::Instance();
    AIFollowWaypoint& follower = *object.GetInParent<AIFollowWaypoint>();
    follower._waypoint = manager.GetNearestWaypoint(Player::Instance()->character->transform.Position());
    const int last = static_cast<int>(manager.waypoints.size()) - 1;
    // The draw is subtracted and the result held inside the list. With last at 30, nearest 12 and
    // draw 3 give 9, nearest 2 and draw 4 give -2 and so 0, and nearest 30 and draw -3 give 33 and
    // so 30.
    return std::max(0, std::min(follower.GetIndexWaypoint() - RandomWithin(kScatter), last));
}

void Character::CharacterBuffPummix() {
    constexpr float kGrowth = 1.15f;
    // Grows from the present x scale, so calls compound: 1 becomes 1.15, then 1.3225. The other
    // axes take the value of x.
    transform.SetLocalScale(Vec3(transform.LocalScale().x * kGrowth));
}

}  // namespace Game
