#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "framework/core/Framework.h"

namespace Ostrel {

class AnimationSequence;

/// One entry of an `AnimationSequence`.
class AnimationSequenceStep : public Object {
public:
    enum class AddType { Append, Join, Insert };

    [[nodiscard]] virtual std::string DisplayName() const = 0;
    virtual void AddToSequence(AnimationSequence& animation) = 0;
};

class AnimationSequenceStepInterval final : public AnimationSequenceStep {
public:
    explicit AnimationSequenceStepInterval(float seconds = 0) : _duration(seconds) {}

    [[nodiscard]] std::string DisplayName() const override { return "Interval"; }
    void AddToSequence(AnimationSequence& animation) override;

    float _duration;
};

class AnimationSequenceStepCallback final : public AnimationSequenceStep {
public:
    [[nodiscard]] std::string DisplayName() const override { return "Callback"; }
    void AddToSequence(AnimationSequence& animation) override;

    /// Comes at `_insertTime` instead of after the steps before it.
    bool _isInserted = false;
    float _insertTime = 0;
    Event<> _callback;
};

/// What the steps that make a tween have in common. The chaining setters are for templates.
class AnimationSequenceStepTween : public AnimationSequenceStep {
public:
    void AddToSequence(AnimationSequence& animation) override;
    virtual Tween GetTween(AnimationSequence& animation) = 0;
    /// An instant tween that puts the target back to the value it has now.
    virtual Tween GetResetTween(AnimationSequence& animation) = 0;

    AnimationSequenceStepTween& SetEase(Ease ease);
    AnimationSequenceStepTween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Starts together with the step before it.
    AnimationSequenceStepTween& Join();
    AnimationSequenceStepTween& InsertAt(float seconds);
    /// Goes to the step's value rather than by it.
    AnimationSequenceStepTween& Absolute();

    AddType _addType = AddType::Append;
    float _insertTime = 0;
    /// `_duration` is then a speed, in the value's units per second.
    bool _isSpeedBased = false;
    float _duration = 1;
    Ease _ease = Ease::Linear;
    UpdateType _updateType = UpdateType::Normal;
    bool _isIndependentUpdate = false;
    int _loopTime = 0;
    LoopType _loopType = LoopType::Restart;
    bool _relative = true;
    bool _changeStartValue = false;

protected:
    [[nodiscard]] float SecondsFor(float distance) const;
};

}  // namespace Ostrel
