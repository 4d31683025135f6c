/*
 * Supplies the base step with ways to read, write and measure alpha, colour and anchored position.
 * The base works out start and end from `Read`, and its tween hands each value to `Write`. Unlike
 * the transform steps, these do not put the target at its end value while building, so several
 * relative steps on one target, built together, all count from the same present value.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/animation-sequence/AnimationSequenceStepAction.h"
#include "framework/core/ExtensionsMath.h"

// The steps that animate interface elements and sprites.
namespace Ostrel {

class AnimationSequenceStepCanvasGroup final : public AnimationSequenceStepAction<CanvasGroup, float> {
public:
    explicit AnimationSequenceStepCanvasGroup(float alpha = 1, float seconds = 1, Ref<CanvasGroup> target = {})
        : AnimationSequenceStepAction(alpha, seconds, target) {}

    // These are other names for the base's fields, not values of their own: writing `_alpha`
    // changes what `GetTween` reads.
    float& _alphaStart = _valueStart;
    float& _alpha = _value;

private:
    [[nodiscard]] const char* Operation() const override { return "Fade"; }
    [[nodiscard]] float Read(const CanvasGroup& target) const override { return target.alpha; }
    void Write(CanvasGroup& target, float value) const override { target.alpha = value; }
    [[nodiscard]] float Measure(float a, float b) const override { return std::abs(a - b); }
};

template <class Target>
class AnimationSequenceStepColor final : public AnimationSequenceStepAction<Target, Color> {
public:
    using AnimationSequenceStepAction<Target, Color>::AnimationSequenceStepAction;

private:
    [[nodiscard]] const char* Operation() const override { return "Color"; }
    [[nodiscard]] Color Read(const Target& target) const override { return target.color; }
    void Write(Target& target, Color value) const override { target.color = value; }
    [[nodiscard]] float Measure(Color a, Color b) const override { return std::abs(Magnitude(a) - Magnitude(b)); }
};
using AnimationSequenceStepGraphicColor = AnimationSequenceStepColor<Graphic>;
using AnimationSequenceStepSpriteRenderer = AnimationSequenceStepColor<SpriteRenderer>;

class AnimationSequenceStepRectTransform : public AnimationSequenceStepAction<RectTransform, Vec3> {
public:
    using AnimationSequenceStepAction::AnimationSequenceStepAction;

    // Rounds what is shown at every step of the tween, the end included: an end of 2.6 arrives at
    // 3. The tween takes its copy at build time.
    bool _snapping = false;

protected:
    // Depth comes from the transform, as the anchored position has only x and y. It must be the
    // real depth, because the 3D kind writes z back.
    [[nodiscard]] Vec3 Read(const RectTransform& target) const override {
        return {target.anchoredPosition, target.transform.LocalPosition().z};
    }
    void Write(RectTransform& target, Vec3 value) const override { target.anchoredPosition = Vec2(value); }
    // Depth does not count towards the time of a speed-based step, in the 3D kind either.
    [[nodiscard]] float Measure(Vec3 a, Vec3 b) const override { return Distance(Vec2(a), Vec2(b)); }
    Tween MakeTween(RectTransform& target, Vec3 start, Vec3 end, float seconds) const override {
        return Blend(target, start, end, seconds, _snapping);
    }
};

class AnimationSequenceStepRectTransformAnchorPos final : public AnimationSequenceStepRectTransform {
public:
    using AnimationSequenceStepRectTransform::AnimationSequenceStepRectTransform;

private:
    [[nodiscard]] const char* Operation() const override { return "AnchorPos"; }
};

/// Also moves the element's transform along z.
class AnimationSequenceStepRectTransformAnchorPos3D final : public AnimationSequenceStepRectTransform {
public:
    using AnimationSequenceStepRectTransform::AnimationSequenceStepRectTransform;

private:
    [[nodiscard]] const char* Operation() const override { return "AnchorPos3D"; }
    void Write(RectTransform& target, Vec3 value) const override {
        AnimationSequenceStepRectTransform::Write(target, value);
        // Reads the position again after the base has written, so that only z is replaced and the
        // transform keeps the x and y it has by then.
        target.transform.SetLocalPosition({Vec2(target.transform.LocalPosition()), value.z});
    }
};

}  // namespace Ostrel
