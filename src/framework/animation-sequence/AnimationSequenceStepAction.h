#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/animation-sequence/AnimationSequenceStep.h"

namespace Ostrel {

SceneObject& HostOf(AnimationSequence& animation);

/// A step that tweens one `Value` of one `Target`. A kind says how that value is read, written and measured.
template <class Target, class Value>
class AnimationSequenceStepAction : public AnimationSequenceStepTween {
public:
    AnimationSequenceStepAction() = default;
    /// Without `target` the step animates the sequence's own object.
    AnimationSequenceStepAction(Value value, float seconds, Ref<Target> target = {})
        : _isSelf(!target), _owner(target), _value(std::move(value)) {
        _duration = seconds;
    }

    [[nodiscard]] std::string DisplayName() const override {
        const std::string name = _isSelf || !_owner ? ShortTypeName(typeid(Target)) + "(This)" : _owner->object.name;
        return name + ": " + Operation();
    }

    Tween GetTween(AnimationSequence& animation) override {
        Target& target = Resolve(animation);
        const Value current = Read(target);
        const Value end = _relative ? current + _value : _value;
        const Value start = _changeStartValue ? StartValue(current) : current;
        return MakeTween(target, start, end, SecondsFor(Measure(_value, current)));
    }

    Tween GetResetTween(AnimationSequence& animation) override {
        Target& target = Resolve(animation);
        return Blend(target, Read(target), Read(target), 0, false);
    }

    // For editing tools: each switches between the sequence's own object and `_owner`.
    void ToggleSelf1() { _isSelf = !_isSelf; }
    void ToggleSelf2() { ToggleSelf1(); }

    bool _isSelf = true;
    Ref<Target> _owner;
    Value _valueStart{};
    Value _value{};

protected:
    [[nodiscard]] virtual const char* Operation() const = 0;
    [[nodiscard]] virtual Value Read(const Target& target) const = 0;
    virtual void Write(Target& target, Value value) const = 0;
    /// The distance by which a speed-based step is timed.
    [[nodiscard]] virtual float Measure(Value a, Value b) const = 0;

    [[nodiscard]] virtual Value StartValue(Value /*current*/) const { return _valueStart; }
    virtual Tween MakeTween(Target& target, Value start, Value end, float seconds) const {
        return Blend(target, start, end, seconds, false);
    }

    /// `snapping` rounds a vector to whole numbers.
    Tween Blend(Target& target, Value start, Value end, float seconds, bool snapping) const {
        return tween::Value(target, start, end, seconds, [this, step = Life(), &target, snapping](Value value) {
            if constexpr (std::is_same_v<Value, Vec3>) value = snapping ? glm::round(value) : value;
            if (step.Alive()) Write(target, value);
        });
    }

private:
    Target& Resolve(AnimationSequence& animation) const {
        if (!_isSelf) return *_owner;
        if constexpr (std::is_same_v<Target, Transform>) {
            return HostOf(animation).transform;
        } else {
            return *HostOf(animation).template Get<Target>();
        }
    }
};

}  // namespace Ostrel
