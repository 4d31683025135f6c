/*
 * Turns each command into a stored goal or limit followed by a switch of state, so the state
 * starts with its data in place. The states' completion events are passed on as the controller's
 * own.
 */
#include "Scripts/Logic/AI/BotController.h"

#include "framework/core/ExtensionsMath.h"

namespace Game {

BotController::BotController() {
    _stateIdle.eventComplete.Add(this, [this] { eventIdleComplete.Raise(); });
    _stateChase.eventComplete.Add(this, [this] { eventChaseComplete.Raise(); });
    _stateMachine.AddState(State::Idle, _stateIdle);
    _stateMachine.AddState(State::Chase, _stateChase);
    _stateMachine.AddState(State::Stop);
    // Comes after the AddState calls, so that the state exists when it is entered.
    Stop();
}

void BotController::Chase(Ref<Transform> target) {
    _targetTransform = target;
    // positionGoal() uses this copy whenever _targetTransform is empty.
    _targetPosition = target->Position();
    _stateMachine.SetCurrentState(State::Chase);
}

void BotController::Chase(Vec3 point) {
    // A target left from an earlier chase would take precedence over the point in positionGoal().
    _targetTransform = {};
    _targetPosition = point;
    _stateMachine.SetCurrentState(State::Chase);
}

void BotController::Idle() {
    IdleFor(RandomWithin(idleDurationRange));
}

void BotController::IdleFor(float seconds) {
    _stateIdle.SetTimeOut(seconds);
    _stateMachine.SetCurrentState(State::Idle);
}

void BotController::IdleWaitForDistance(Ref<Transform> target, float distance) {
    _stateIdle.SetTargetDistance(target, distance);
    _stateMachine.SetCurrentState(State::Idle);
}

}  // namespace Game
