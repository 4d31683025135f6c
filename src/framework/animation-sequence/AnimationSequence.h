#pragma once

#include "framework/animation-sequence/AnimationSequenceStepTransform.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace Ostrel {

/// A small animation that a template describes as a list of steps, built into one tween sequence when first needed:
///
///     auto& lift = object.Add<AnimationSequence>().Loop(LoopType::Yoyo);
///     lift.Move({0, 4, 0}, 2).SetEase(Ease::InOutSine);
///     lift.Rotate({0, 360, 0}, 2).Join();
///
/// A sequence plays as soon as it is built. Changes to the fields take effect at the next build.
class AnimationSequence final : public Component {
public:
    enum class ActionOnEnable { None = 0, Restart = 2, Complete = 4, PlayFoward = 8, PlayBackwards = 16 };
    enum class ActionOnDisable { None = 0, Kill = 2, Pause = 4 };

    /// Built afresh, from the targets' present values, unless the last one is still active.
    engine::Sequence Sequence();
    void Play() { Sequence().Play(); }
    void Restart() { Sequence().Restart(); }

    // Its own object and that object's parts. The last two are looked up again when they are missing or gone.
    [[nodiscard]] SceneObject& GameObjectCached() const { return object; }
    [[nodiscard]] Transform& TransformCached() const { return transform; }
    Ref<RectTransform> RectTransformCached();
    Ref<Graphic> GraphicCached();

    template <std::derived_from<AnimationSequenceStep> Step, class... Args>
    Step& AddStep(Args&&... args) {
        return static_cast<Step&>(*_steps.emplace_back(std::make_unique<Step>(std::forward<Args>(args)...)));
    }
    // The common steps. They are local, relative and linear, and act on this object unless given a target.
    AnimationSequenceStepTransformMove& Move(Vec3 by, float seconds, Ref<Transform> target = {});
    /// Turns by exactly these angles, also by whole turns.
    AnimationSequenceStepTransformRotate& Rotate(Vec3 degrees, float seconds, Ref<Transform> target = {});
    /// `by` is added to the scale.
    AnimationSequenceStepTransformScale& Scale(Vec3 by, float seconds, Ref<Transform> target = {});
    void Interval(float seconds);
    AnimationSequenceStepCallback& Call(Owner owner, std::function<void()> handler);
    /// Runs for ever whenever this component is enabled, and rests while it is not.
    AnimationSequence& Loop(LoopType type = LoopType::Restart);

    std::vector<std::unique_ptr<AnimationSequenceStep>> _steps;
    bool _isAutoKill = true;
    ActionOnEnable OnEnableAction = ActionOnEnable::None;
    ActionOnDisable OnDisableAction = ActionOnDisable::None;
    int _loopCount = 0;
    LoopType _loopType = LoopType::Restart;
    engine::UpdateType UpdateType = engine::UpdateType::Normal;
    bool _isIndependentUpdate = false;
    float _delay = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _sequence.Kill(); }
    void InitSequence();

    engine::Sequence _sequence;
    Ref<RectTransform> _rectTransform;
    Ref<Graphic> _graphic;
};

template <class Flags>
requires std::same_as<Flags, AnimationSequence::ActionOnEnable> ||
    std::same_as<Flags, AnimationSequence::ActionOnDisable>
constexpr Flags operator|(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Ostrel
