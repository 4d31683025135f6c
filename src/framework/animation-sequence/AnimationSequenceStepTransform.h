/*
 * Animates a transform's local position, angles and scale. The base reads the present value and
 * works out start and end, then `MakeTween` moves the target to the end and leaves the tween
 * itself to `Animate`. Steps must therefore be built in list order, each reading what the one
 * before it left.
 */
#pragma once

#include "framework/animation-sequence/AnimationSequenceStepAction.h"

namespace Ostrel {

/// Building such a step leaves its target at the end value, so that relative steps add up along the list. The target
/// stays there until the first step on it begins, which shows when the sequence opens with a delay or an interval.
class AnimationSequenceStepTransform : public AnimationSequenceStepAction<Transform, Vec3> {
public:
    using AnimationSequenceStepAction::AnimationSequenceStepAction;

protected:
    [[nodiscard]] float Measure(Vec3 a, Vec3 b) const override { return Distance(a, b); }
    [[nodiscard]] Vec3 StartValue(Vec3 current) const override {
        // Both ends count from the present value, not from each other: at 5, with `_valueStart` -2
        // and `_value` 4, the step runs from 3 to 9.
        return _relative ? current + _valueStart : _valueStart;
    }
    Tween MakeTween(Transform& target, Vec3 start, Vec3 end, float seconds) const final {
        // Two moves by 4 from 0 thus run from 0 to 4 and from 4 to 8. Without this write both
        // would run from 0 to 4.
        Write(target, end);
        return Animate(target, start, end, seconds);
    }
    virtual Tween Animate(Transform& target, Vec3 start, Vec3 end, float seconds) const {
        return Blend(target, start, end, seconds, false);
    }
};

class AnimationSequenceStepTransformMove final : public AnimationSequenceStepTransform {
public:
    using AnimationSequenceStepTransform::AnimationSequenceStepTransform;

    // Rounds only what the tween shows. The end written while building is not rounded, so after a
    // move from 0 to 0.4 the next relative step counts from 0.4.
    bool _snapping = false;

private:
    [[nodiscard]] const char* Operation() const override { return "LocalMove"; }
    [[nodiscard]] Vec3 Read(const Transform& target) const override { return target.LocalPosition(); }
    void Write(Transform& target, Vec3 value) const override { target.SetLocalPosition(value); }
    Tween Animate(Transform& target, Vec3 start, Vec3 end, float seconds) const override {
        return Blend(target, start, end, seconds, _snapping);
    }
};

class AnimationSequenceStepTransformRotate final : public AnimationSequenceStepTransform {
public:
    using AnimationSequenceStepTransform::AnimationSequenceStepTransform;

    tween::RotateMode _rotateMode = tween::RotateMode::Fast;

private:
    [[nodiscard]] const char* Operation() const override { return "LocalRotate"; }
    [[nodiscard]] Vec3 Read(const Transform& target) const override { return target.LocalEulerAngles(); }
    void Write(Transform& target, Vec3 value) const override { target.SetLocalEulerAngles(value); }
    Tween Animate(Transform& target, Vec3 start, Vec3 end, float seconds) const override {
        // The start is passed along because the target already stands at its end angles by now.
        return tween::LocalRotate(target, end, seconds, _rotateMode, start);
    }
};

class AnimationSequenceStepTransformScale final : public AnimationSequenceStepTransform {
public:
    using AnimationSequenceStepTransform::AnimationSequenceStepTransform;

private:
    [[nodiscard]] const char* Operation() const override { return "Scale"; }
    [[nodiscard]] Vec3 Read(const Transform& target) const override { return target.LocalScale(); }
    void Write(Transform& target, Vec3 value) const override { target.SetLocalScale(value); }
};

}  // namespace Ostrel
