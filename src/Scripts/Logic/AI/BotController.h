#pragma once

#include "Scripts/Logic/AI/AIStates.h"
#include "Scripts/Logic/Character/CharacterKCInput.h"

namespace Game {

/// What walking and swimming bots share: a goal, and the stop, idle and chase states that a brain commands. Every
/// command restarts its state. A subclass updates `_stateMachine` each frame and hands `_inputAI` to its body.
class BotController : public Component {
public:
    enum class State { Stop, Idle, Chase };
    /// How near to a goal counts as there, in metres.
    static constexpr float s_distanceThreshold = 0.2f;

    BotController();

    /// Follows `target` as it moves.
    void Chase(Ref<Transform> target);
    void Chase(Vec3 point);
    /// Pauses for a time drawn from `idleDurationRange`.
    void Idle();
    void IdleFor(float seconds);
    void IdleWaitForDistance(Ref<Transform> target, float distance);
    void Stop() { _stateMachine.SetCurrentState(State::Stop); }
    void SetIdleDurationRange(float x, float y) { idleDurationRange = {x, y}; }

    [[nodiscard]] State CurrentState() const { return _stateMachine.CurrentState(); }
    [[nodiscard]] const CharacterKCInputAI& Input() const { return _inputAI; }
    [[nodiscard]] Vec3 positionGoal() const {
        return _targetTransform ? _targetTransform->Position() : _targetPosition;
    }
    bool MoveToGoal() { return MoveTo(positionGoal()); }

    /// Steers for this frame; true when the body is there.
    virtual bool MoveTo(Vec3 destination) = 0;
    [[nodiscard]] virtual Vec3 BodyPosition() const = 0;
    /// Runs before the steering of every frame.
    virtual void JumpIfNecessery() {}
    /// While false, a pause does not complete.
    [[nodiscard]] virtual bool CanSetOff() const { return true; }

    /// Starts before the brains that command it.
    [[nodiscard]] int ExecutionOrder() const override { return -1; }

    float turnSpeed = 120;  ///< radians per second
    Vec2 idleDurationRange{0.5f, 1};
    Event<> eventIdleComplete;
    Event<> eventChaseComplete;

protected:
    CharacterKCInputAI _inputAI;
    StateMachine<State> _stateMachine;

private:
    AIStateIdle _stateIdle{*this};
    AIStateChase _stateChase{*this};
    Ref<Transform> _targetTransform;
    Vec3 _targetPosition = kZero;
};

}  // namespace Game
