/*
 * Builds a component's list of steps into one tween sequence and drives it as the component is
 * enabled and disabled. `Sequence` builds on demand through `InitSequence`, where each step adds
 * itself by calling `Sequence` again on the half-built result. The methods that add steps only
 * extend the list, so a sequence that is still active does not pick up a later step.
 */
#include "framework/animation-sequence/AnimationSequence.h"

#include "engine/ui/Graphic.h"

namespace Ostrel {
namespace {

template <class Flags>
bool Has(Flags flags, Flags flag) {
    // True when `flag` adds no new bit. With Restart and PlayFoward set, flags are 10: 10 | 8
    // stays 10, but 10 | 4 gives 14, so Complete is not set.
    return (flags | flag) == flags;
}

}  // namespace

SceneObject& HostOf(AnimationSequence& animation) {
    return animation.object;
}

engine::Sequence AnimationSequence::Sequence() {
    if (!_sequence.IsActive()) InitSequence();
    return _sequence;
}

Ref<RectTransform> AnimationSequence::RectTransformCached() {
    if (!_rectTransform) _rectTransform = object.Get<RectTransform>();
    return _rectTransform;
}

Ref<Graphic> AnimationSequence::GraphicCached() {
    if (!_graphic) _graphic = object.Get<Graphic>();
    return _graphic;
}

void AnimationSequence::InitSequence() {
    // Must come before the steps are added: they call `Sequence()`, which would start another
    // build, without end, if it found no active sequence.
    _sequence = engine::Sequence(this);
    try {
        for (const auto& step : _steps) step->AddToSequence(*this);
    } catch (...) {
        _sequence.Kill();  // half an animation must not pass for a built one
        throw;
    }
    _sequence.SetAutoKill(_isAutoKill).SetLoops(_loopCount, _loopType).SetDelay(_delay);
    _sequence.SetUpdate(UpdateType).SetRealTime(_isIndependentUpdate);
}

void AnimationSequence::OnEnable() {
    if (OnEnableAction == ActionOnEnable::None) return;
    const engine::Sequence sequence = Sequence();
    // The actions combine in this order, so Complete with PlayBackwards jumps to the end first and
    // then runs back from there.
    if (Has(OnEnableAction, ActionOnEnable::Complete)) sequence.Complete();
    if (Has(OnEnableAction, ActionOnEnable::Restart)) sequence.Restart();
    if (Has(OnEnableAction, ActionOnEnable::PlayFoward)) sequence.PlayForward();
    if (Has(OnEnableAction, ActionOnEnable::PlayBackwards)) sequence.PlayBackwards();
}

void AnimationSequence::OnDisable() {
    if (Has(OnDisableAction, ActionOnDisable::Pause)) _sequence.Pause();
    if (Has(OnDisableAction, ActionOnDisable::Kill)) _sequence.Kill();
}

// The list holds each step by pointer, so the returned reference stays good while more steps are
// added.
AnimationSequenceStepTransformMove& AnimationSequence::Move(Vec3 by, float seconds, Ref<Transform> target) {
    return AddStep<AnimationSequenceStepTransformMove>(by, seconds, target);
}

AnimationSequenceStepTransformRotate& AnimationSequence::Rotate(Vec3 degrees, float seconds, Ref<Transform> target) {
    auto& step = AddStep<AnimationSequenceStepTransformRotate>(degrees, seconds, target);
    step._rotateMode = tween::RotateMode::FastBeyond360;
    return step;
}

AnimationSequenceStepTransformScale& AnimationSequence::Scale(Vec3 by, float seconds, Ref<Transform> target) {
    return AddStep<AnimationSequenceStepTransformScale>(by, seconds, target);
}

void AnimationSequence::Interval(float seconds) {
    AddStep<AnimationSequenceStepInterval>(seconds);
}

AnimationSequenceStepCallback& AnimationSequence::Call(Owner owner, std::function<void()> handler) {
    auto& step = AddStep<AnimationSequenceStepCallback>();
    step._callback.Add(owner, std::move(handler));
    return step;
}

AnimationSequence& AnimationSequence::Loop(LoopType type) {
    // -1 repeats without end. `InitSequence` reads the loop fields, whereas the two actions are
    // read at each enable and disable.
    _loopCount = -1;
    _loopType = type;
    OnEnableAction = ActionOnEnable::PlayFoward;
    OnDisableAction = ActionOnDisable::Pause;
    return *this;
}

}  // namespace Ostrel
