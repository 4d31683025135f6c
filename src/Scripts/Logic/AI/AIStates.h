#pragma once

#include "Scripts/Game.h"
#include "framework/core/StateMachine.h"

namespace Game {

class BotController;

/// A bot's pause. It goes on steering to its last goal, and completes in every frame from the time-out on, or while
/// the target is near.
class AIStateIdle final : public IStateMachine {
public:
    explicit AIStateIdle(BotController& ai) : _ai(ai) {}

    void SetTimeOut(float seconds);
    /// Waits for `target` to come within `distance`, but not for ever.
    void SetTargetDistance(Ref<Transform> target, float distance);
    /// Raises `eventComplete`, if the bot can set off now.
    void Complete();

    void Init() override {}
    void OnStart() override { _time = 0; }
    void OnUpdate() override;
    void OnStop() override {}

    Event<> eventComplete;

private:
    BotController& _ai;
    float _time = 0;
    float _timeOut = 0;
    Ref<Transform> _target;
    float _targetDistance = 0;
};

/// A bot on its way. It completes in every frame in which it is at its goal.
class AIStateChase final : public IStateMachine {
public:
    explicit AIStateChase(BotController& ai) : _ai(ai) {}

    void Init() override {}
    void OnStart() override {}
    void OnUpdate() override;
    void OnStop() override {}

    Event<> eventComplete;

private:
    BotController& _ai;
};

}  // namespace Game
