/*
 * Steers a land bot by writing its wishes into one shared input record, which OnUpdate hands to
 * the character's controller each frame. MoveTo sets the direction, and JumpIfNecessery asks
 * AIAvoidance what lies ahead and picks the mode's way over it. Jump wishes are withdrawn by timed
 * resets as well as directly. InitSkin and MoveTroll stand apart from this: one dresses the body,
 * the other moves it by tweens with the motor off.
 */
#include "Scripts/Logic/AI/AI.h"

#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Logic/AI/AIAvoidance.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Character/CharacterRenderer.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "Scripts/Logic/Player/GrappleClimb.h"
#include "framework/core/ExtensionsGameObject.h"
#include "framework/core/ExtensionsList.h"

namespace Game {
namespace {

constexpr float kJumpResetDelay = 0.5f;
constexpr float kWebDrop = 0.5f;
constexpr float kWebReach = 15;
constexpr float kTrollTurnTime = 0.1f;
constexpr float kTrollGlideTime = 1;
constexpr float kTrollRestTime = 1;

}  // namespace

void AI::OnStart() {
    avoidance = object.Get<AIAvoidance>();
    // Clearing the input matters because OnUpdate goes on passing it to the controller; an old
    // direction would otherwise persist after death.
    character->eventDie.Add(this, [this] {
        Stop();
        _inputAI.ResetInput();
    });
    character->eventRevive.Add(this, [this] {
        _stateMachine.SetCurrentState(State::Idle);
        _inputAI.ResetInput();
    });
    if (botType == BotType::BotTroll) _posOrigin = BodyPosition();
    // What follows is for modes with webs; setup for other modes belongs above this line.
    if (!ActiveRules().webs) return;
    if (const auto spider = FindHook<ISpiderMode>()) spider->AddBotBrain(character->object);
}

void AI::OnUpdate() {
    // Each entry adds the same delay to the clock, so the front is the earliest due. A reset
    // queued at 10.0 clears the jump in the first update from 10.5 on, even a jump wished for at
    // 10.3. This comes before the state machine, so a state can ask for the jump again in the same
    // frame.
    for (; !_jumpResets.empty() && _jumpResets.front() <= Time::RealNow(); _jumpResets.pop_front())
        _inputAI.jump = false;
    _stateMachine.Update();
    character->controller->SetInputs(_inputAI);
}

Vec3 AI::BodyPosition() const {
    return character->transform.Position();
}

bool AI::CanSetOff() const {
    return character->IsOnStableGround();
}

void AI::Win() {
    Stop();
    character->SetEnabled(false);
}

bool AI::MoveTo(Vec3 destination) {
    const Vec3 way = destination - BodyPosition();
    // Each axis is tested by itself, so the arrival zone is a square: with a threshold of 1, an
    // offset of 0.9 on both axes counts as arrived. The look direction is kept.
    if (std::abs(way.x) < s_distanceThreshold && std::abs(way.z) < s_distanceThreshold) {
        _inputAI.moveVector = kZero;
        return true;
    }
    // The body walks along its limited turn, not straight at the goal, so it reaches a goal behind
    // it in a curve.
    const Vec3 heading =
        RotateTowards(character->motor->CharacterForward(), Normalized(way), turnSpeed * Time::Delta());
    _inputAI.moveVector = _inputAI.lookVector = Flat(Normalized(heading));
    return false;
}

void AI::JumpIfNecessery() {
    const CharacterMotor& motor = *character->motor;
    // In the air the wishes are dropped, which also lets go of a charged jump.
    if (!character->IsOnStableGround()) return ClearJumps();
    // Must come before the checks below, as AIAvoidance casts its obstacle rays in this marker's
    // frame.
    characterFoward->SetRotation(
        LookRotation(ProjectOnPlane(motor.CharacterForward(), motor.GroundingStatus().groundNormal)));

    // An obstacle goes before a gap: with both ahead, the hurdle move is used.
    if (avoidance->IsObstacleAhead()) {
        ClearObstacle();
    } else if (avoidance->IsFallAhead()) {
        CrossGap();
    } else {
        ClearJumps();
    }
    // Comes last so that it overrides the branches above, ClearJumps included.
    if (avoidance->IsObstacleKill()) _inputAI.jump = true;
}

void AI::ResetJump() {
    _jumpResets.push_back(Time::RealNow() + kJumpResetDelay);
}

void AI::ClearJumps() {
    ResetJump();
    _inputAI.jump = _inputAI.fly = _inputAI.jumpDown = false;
}

// Holds the button down until ClearJumps releases it, with the hold time given as 1 from the
// start.
void AI::ChargeJump() {
    _inputAI.jumpDown = true;
    _inputAI.holdTime = 1;
}

void AI::ClearObstacle() {
    switch (ActiveRules().hurdle) {
        case Hurdle::Fly: _inputAI.fly = true; break;
        case Hurdle::ChargedJump: ChargeJump(); break;
        case Hurdle::Jump: _inputAI.jump = true; break;
    }
}

void AI::CrossGap() {
    // A web that takes hold replaces the jump; otherwise the bot falls through to its normal jump.
    if (ActiveRules().webs && character->isPlayer && ShootWeb()) return;
    const bool charged = UsesHoldJump();
    _inputAI.jump = !charged;
    if (charged) ChargeJump();
}

// Casts level with a point 0.5 below the body's position, up to 15 ahead. False when nothing is
// hit, the body has no GrappleClimb or it is already grappling.
bool AI::ShootWeb() {
    const auto hit = Physics::Raycast(BodyPosition() + kDown * kWebDrop, character->transform.Forward(), kWebReach);
    const auto grapple = character->object.Get<GrappleClimb>();
    if (!hit || !grapple || grapple->isGrappling) return false;
    grapple->StartGrappleAI(*hit);
    return true;
}

void AI::InitSkin() {
    const FactoryCharacterSkin& factory = FactoryCharacterSkin::Asset();
    const Ref<CharacterSkin> model = Create<CharacterSkin>(factory.GetRandomCharacterSkin(), character->object);
    character->CharacterSkin = character->rendererComp->skin = model;

    // The type comes from the model that was drawn, not from the active mode, so the skin fits the
    // model.
    SkinList skins = factory.SkinsOf(model->miniGameType);
    std::erase_if(skins, [](const SkinRef& skin) { return !skin->IsGetSkin; });
    // Without an obtained skin the model keeps the look of its template.
    if (!skins.empty()) model->ChangeSkin(GetRandom(skins));
}

// Each leg takes 1 second whatever its length, then rests 1 second before the next. OnStart must
// have run on a BotTroll first, since that is where _posOrigin is set.
void AI::MoveTroll(Vec3 point) {
    character->animator->SetVelocityZ(1);
    character->motor->SetEnabled(false);
    tween::Rotate(character->transform, LookRotation(point - BodyPosition()), kTrollTurnTime);
    tween::Move(character->transform, point, kTrollGlideTime).SetEase(Ease::Linear).OnComplete(this, [this] {
        AfterRealTime(this, kTrollRestTime, [this] { MoveTroll(_posOrigin); });
    });
}

}  // namespace Game
