/*
 * Puts each kind of step into the sequence being built: a pause, a callback or a tween. A tween
 * step gets its tween from the kind's `GetTween`, applies the shared settings to it and then
 * places it by `_addType`. The setters only store values for the next build.
 */
#include "framework/animation-sequence/AnimationSequence.h"

namespace Ostrel {

void AnimationSequenceStepInterval::AddToSequence(AnimationSequence& animation) {
    animation.Sequence().AppendInterval(_duration);
}

void AnimationSequenceStepCallback::AddToSequence(AnimationSequence& animation) {
    // Looks up the handlers when the moment comes, so one added to `_callback` after the build is
    // called too.
    const Callback<> raise(this, [this] { _callback.Raise(); });
    if (_isInserted) {
        animation.Sequence().InsertCallback(std::max(_insertTime, 0.0f), raise);
    } else {
        animation.Sequence().AppendCallback(raise);
    }
}

void AnimationSequenceStepTween::AddToSequence(AnimationSequence& animation) {
    const Tween tween = GetTween(animation).SetEase(_ease).SetLoops(_loopTime, _loopType);
    tween.SetUpdate(_updateType).SetRealTime(_isIndependentUpdate);
    const Sequence sequence = animation.Sequence();
    switch (_addType) {
        case AddType::Append: sequence.Append(tween); break;
        case AddType::Join: sequence.Join(tween); break;
        case AddType::Insert: sequence.Insert(_insertTime, tween); break;
    }
}

// With speed, a distance of 6 at `_duration` 3 takes 2 seconds. The lower limit keeps a zero or
// negative speed from dividing by zero or giving a negative time.
float AnimationSequenceStepTween::SecondsFor(float distance) const {
    constexpr float kSlowestSpeed = 0.01f;
    return _isSpeedBased ? distance / std::max(_duration, kSlowestSpeed) : _duration;
}

AnimationSequenceStepTween& AnimationSequenceStepTween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

AnimationSequenceStepTween& AnimationSequenceStepTween::SetLoops(int count, LoopType type) {
    _loopTime = count;
    _loopType = type;
    return *this;
}

AnimationSequenceStepTween& AnimationSequenceStepTween::Join() {
    _addType = AddType::Join;
    return *this;
}

AnimationSequenceStepTween& AnimationSequenceStepTween::InsertAt(float seconds) {
    _addType = AddType::Insert;
    _insertTime = seconds;
    return *this;
}

AnimationSequenceStepTween& AnimationSequenceStepTween::Absolute() {
    _relative = false;
    return *this;
}

}  // namespace Ostrel
