#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Plays a controller on a model. A frame only advances clocks and states: the pose is worked out when it is asked for,
/// so a model that is not drawn costs next to nothing. While disabled it holds its pose; when its object is deactivated
/// it forgets its states and parameters.
class Animator final : public Component {
public:
    static constexpr int kAnyLayer = -1;
    static constexpr int StringToHash(std::string_view name) { return AnimatorId(name).hash; }

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

    [[nodiscard]] const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    /// Starts the new controller from its first states; the parameters stay.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // A parameter that the controller does not read is kept and has no effect.
    void SetFloat(AnimatorId id, float value) { _parameters.Set(id, value); }
    /// Closes about 63% of the gap to `value` in every `dampTime` seconds; call it each frame.
    void SetFloat(AnimatorId id, float value, float dampTime, float deltaTime);
    void SetBool(AnimatorId id, bool value) { _parameters.Set(id, value ? 1 : 0); }
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorId id) { SetBool(id, true); }
    [[nodiscard]] float GetFloat(AnimatorId id) const { return _parameters.Float(id); }
    [[nodiscard]] bool GetBool(AnimatorId id) const { return _parameters.Bool(id); }

    /// Cuts to the start of a state, unless it is already playing. An unknown state is logged as a warning.
    void Play(AnimatorId state, int layer = kAnyLayer) { CrossFade(state, 0, layer); }
    void CrossFade(AnimatorId state, float seconds, int layer = kAnyLayer);
    /// The name of the state that a layer is in or is fading to; empty when there is no such layer.
    [[nodiscard]] std::string_view CurrentState(int layer = 0) const;

    /// A layer that the controller lacks is ignored, and weighs 0.
    void SetLayerWeight(int layer, float weight);

    /// Moves time on; every frame does this with its game time.
    void Advance(float seconds);
    /// The blended pose at this moment; valid until the next call.
    std::span<const JointPose> CurrentPose();
    /// Has the next joint of the pose move `target` about its present local pose.
    Animator& Drive(Transform& target);
    /// Brings the driven transforms up to date, unless they are already.
    void ApplyPose();
    /// Whether the driven transforms are behind the pose, so that `ApplyPose` has something to do.
    [[nodiscard]] bool PoseDue() const { return _poseDue; }

    /// Playback speed; negative plays backwards.
    float speed = 1;
    /// Leaves calling `ApplyPose` to whoever needs the joints, usually a `JointedRenderer`, instead of every frame.
    bool poseOnDemand = false;

private:
    /// A state that has a share in a layer's pose.
    struct Playing {
        size_t state;
        /// In clip lengths.
        float progress = 0;
        /// Against the states before it, which it replaces on reaching 1.
        float blend = 1;
        float fade = 0;
    };
    struct LayerPlayback {
        std::vector<Playing> playing;
        float weight;
    };
    struct Driven {
        Ref<Transform> target;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    void Rewind();
    [[nodiscard]] bool HasLayer(int layer) const { return layer >= 0 && static_cast<size_t>(layer) < _layers.size(); }
    void Enter(size_t layer, size_t state, float fade);
    void TakeTransition(size_t layer);
    void AdvanceLayer(size_t layer, float seconds);
    void PoseLayer(size_t layer);

    std::shared_ptr<const AnimatorController> _controller;
    AnimatorParameters _parameters;
    std::vector<LayerPlayback> _layers;
    std::vector<Driven> _driven;
    float _seconds = 0;
    bool _poseDue = false;
    std::vector<JointPose> _pose;
    std::vector<JointPose> _layerPose;
    std::vector<JointPose> _clipPose;
};

}  // namespace engine
