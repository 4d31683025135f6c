/*
 * Casts a ray from a screen point, puts the head at the hit and, on scenery, pulls the body after
 * it in each update until it is within half a unit. Both public calls go through Reach, which
 * enters the Grapple state even when the ray misses, so each of them must end either in a running
 * pull or in LetGo.
 */
#include "Scripts/Logic/Goosed/Goose_Character_Test.h"

#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/MiniGame/Mode.h"
#include "Scripts/Logic/Player/Player.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Game {

void Goose_Character_Test::OnStart() {
    // The head's parent and local place are recorded before a throw can move it, because LetGo
    // restores it from them.
    parentOri = head->Parent();
    localPos = head->transform.LocalPosition();
    motor = object.Get<CharacterMotor>();
    characterKC = object.Get<CharacterKC>();
}

void Goose_Character_Test::OnUpdate() {
    constexpr float kArrivalDistance = 0.5f;
    if (!isGrappling) return;
    const Vec3 way = grapplePoint - transform.Position();
    // Adds to the velocity instead of setting it, so the pull builds up: at climbSpeed 8, a frame
    // of 0.02 s adds 0.16.
    motor->baseVelocity += Normalized(way) * climbSpeed * Time::Delta();
    if (Length(way) <= kArrivalDistance) StopGrab();
}

void Goose_Character_Test::StartSneaking(Vec2 screenPosition) {
    const auto hit = Reach(screenPosition, {Layer::Ladder, Layer::Default, Layer::Character});
    if (!hit) return StopGrab();
    grapplePoint = hit->point;
    ThrowHeadAt(grapplePoint);
    // A character, or any hit in FrogJump, starts no pull; LetGo also ends one still running from
    // an earlier call.
    if (hit->collider->object.layer == Layer::Character || ActiveMode() == Mode::FrogJump) return LetGo();
    Face(grapplePoint);
    isGrappling = true;
    // The player's own object stands still, so the head stays where it bit.
    head->SetParent(Player::Instance()->object);
}

void Goose_Character_Test::AttackCharacter(Vec2 screenPosition) {
    if (const auto hit = Reach(screenPosition, Layer::Character)) {
        Face(hit->point);
        ThrowHeadAt(hit->point);
    }
    LetGo();
}

std::optional<RaycastHit> Goose_Character_Test::Reach(Vec2 screenPosition, LayerMask layers) {
    constexpr float kReach = 30;
    characterKC->SetStateCurrent(CharacterKC::State::Grapple);
    return Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPosition), kReach, layers);
}

void Goose_Character_Test::Face(Vec3 point) {
    const Vec3 way = Flat(point - transform.Position());
    // A point straight above or below leaves no flat direction to look along, so the old rotation
    // is kept.
    if (way != kZero) motor->SetRotation(LookRotation(way));
}

void Goose_Character_Test::ThrowHeadAt(Vec3 point) {
    constexpr float kBeakLength = 0.5f;
    const Vec3 direction = Normalized(point - head->transform.Position());
    head->transform.SetPosition(point + kUp * localPos.y - direction * kBeakLength);
}

void Goose_Character_Test::LetGo() {
    isGrappling = false;
    // The parent comes first, since localPos is measured from it.
    head->SetParent(parentOri);
    head->transform.SetLocalPosition(localPos);
    characterKC->SetStateCurrent(CharacterKC::State::Default);
}

void Goose_Character_Test::StopGrab() {
    LetGo();
    motor->SetPosition(transform.Position() + kUp);
}

}  // namespace Game
