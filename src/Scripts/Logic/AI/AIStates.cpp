/*
 * Does the per-frame work of a bot's pause and walk. Both states let the bot jump first, then
 * steer it, and report completion by event only; the change of state is left to whoever listens.
 */
#include "Scripts/Logic/AI/AIStates.h"

#include "Scripts/Logic/AI/BotController.h"
#include "engine/core/Time.h"

namespace Game {

void AIStateIdle::SetTimeOut(float seconds) {
    // A target left from an earlier distance wait could otherwise end this pause early.
    _target = {};
    _targetDistance = 0;
    _timeOut = seconds;
}

void AIStateIdle::SetTargetDistance(Ref<Transform> target, float distance) {
    constexpr float kLongestWait = 10;
    _target = target;
    _targetDistance = distance;
    _timeOut = kLongestWait;
}

void AIStateIdle::Complete() {
    // A refusal loses nothing: _time stays past the time-out, so the next frame asks again.
    if (_ai.CanSetOff()) eventComplete.Raise();
}

void AIStateIdle::OnUpdate() {
    _ai.JumpIfNecessery();
    _ai.MoveToGoal();
    _time += Time::Delta();
    if (_time >= _timeOut) Complete();
    if (_target && Distance(_ai.BodyPosition(), _target->Position()) < _targetDistance) Complete();
}

void AIStateChase::OnUpdate() {
    _ai.JumpIfNecessery();
    if (_ai.MoveToGoal()) eventComplete.Raise();
}

}  // namespace Game
