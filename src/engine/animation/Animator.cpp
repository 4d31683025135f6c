/*
 * Runs a state machine for each layer and turns the playing states into joint poses. Each late
 * update takes at most one transition per layer, moves the clocks and marks the pose as due;
 * ApplyPose later samples the clips through CurrentPose and writes the driven transforms. A layer
 * keeps its playing states oldest first, and the last one is the current state. That list is never
 * empty once Rewind has filled it, which every call to back() relies on.
 */
#include "engine/animation/Animator.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// Bounds the cost of a flag that flickers faster than its fades finish.
constexpr size_t kMostBlendedStates = 4;

/// Angles go the short way round, so that a finished somersault does not unwind.
void BlendTowards(JointPose& pose, const JointPose& target, float t) {
    pose.move = Lerp(pose.move, target.move, t);
    pose.scale = Lerp(pose.scale, target.scale, t);
    for (int axis = 0; axis < 3; ++axis) pose.turn[axis] += DeltaAngle(pose.turn[axis], target.turn[axis]) * t;
}

// Moves and turns add up, but scale multiplies, so a weight of 0 leaves it alone. An extra scale
// of 3 at weight 0.5 multiplies by 2.
void AddWeighted(JointPose& pose, const JointPose& extra, float weight) {
    pose.move += extra.move * weight;
    pose.turn += extra.turn * weight;
    pose.scale *= Lerp(kOne, extra.scale, weight);
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    Rewind();
}

// Every layer restarts in state 0 at full blend, and weights set by SetLayerWeight return to the
// controller's. Without a controller there are no layers, so the loops over them do nothing.
void Animator::Rewind() {
    _layers.clear();
    if (!_controller) return;
    for (const AnimatorLayer& layer : _controller->Layers()) _layers.push_back({{Playing{0}}, layer.weight});
}

void Animator::SetFloat(AnimatorId id, float value, float dampTime, float deltaTime) {
    // A damp time of 0 sets the value at once, which also avoids dividing by zero.
    SetFloat(id, dampTime > 0 ? Lerp(GetFloat(id), value, SmoothingFactor(1 / dampTime, deltaTime)) : value);
}

// With kAnyLayer only the first layer that knows the state changes.
void Animator::CrossFade(AnimatorId state, float seconds, int layer) {
    for (size_t i = 0; i < _layers.size(); ++i) {
        if (layer != kAnyLayer && static_cast<size_t>(layer) != i) continue;
        const auto found = _controller->FindState(i, state);
        if (!found) continue;
        const Playing& current = _layers[i].playing.back();
        // A clip that does not loop may be started again once it has ended; otherwise asking for
        // the current state changes nothing.
        const bool finished = !_controller->Layers()[i].states[current.state].clip.loop && current.progress >= 1;
        if (current.state != *found || finished) Enter(i, *found, seconds);
        return;
    }
    Log::Warning("{}: no state with the hash {} on layer {}", DebugName(), state.hash, layer);
}

std::string_view Animator::CurrentState(int layer) const {
    if (!HasLayer(layer)) return {};
    return _controller->Layers()[layer].states[_layers[layer].playing.back().state].name;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) _layers[layer].weight = Clamp01(weight);
}

// Without a fade the older states go at once. At the limit the oldest is dropped, and the next one
// becomes the base of the blend.
void Animator::Enter(size_t layer, size_t state, float fade) {
    auto& playing = _layers[layer].playing;
    if (fade <= 0) playing.clear();
    if (playing.size() == kMostBlendedStates) playing.erase(playing.begin());
    playing.push_back({.state = state, .blend = fade > 0 ? 0.0f : 1.0f, .fade = fade});
}

void Animator::TakeTransition(size_t layer) {
    const Playing current = _layers[layer].playing.back();
    for (const auto& exit : _controller->_exits[layer][current.state]) {
        const AnimatorTransition& transition = _controller->Layers()[layer].transitions[exit.transition];
        if (transition.atEnd && std::abs(current.progress) < 1) continue;
        if (transition.when && !transition.when(_parameters)) continue;
        // The trigger is tested last, so a transition still held back by its other conditions
        // leaves it set. One that leads to the current state also uses it up and ends the search.
        if (!transition.trigger.empty()) {
            if (!GetBool(transition.trigger)) continue;
            SetBool(transition.trigger, false);
        }
        if (exit.to != current.state) Enter(layer, exit.to, transition.fade);
        return;
    }
}

void Animator::AdvanceLayer(size_t layer, float seconds) {
    auto& playing = _layers[layer].playing;
    size_t firstVisible = 0;
    for (size_t i = 0; i < playing.size(); ++i) {
        Playing& entry = playing[i];
        const AnimatorState& state = _controller->Layers()[layer].states[entry.state];
        // A tenth of a second of a two-second clip adds 0.05. The controller rejects lengths of 0
        // or less, so the division is sound. A looping clip goes from 2.05 back to 1.05, not 0.05,
        // so that `atEnd` still sees a finished turn.
        entry.progress += seconds * speed * (state.rate ? state.rate(_parameters) : 1) / state.clip.length;
        // Whole turns after the first are dropped, to keep the precision.
        if (std::abs(entry.progress) >= 2 && state.clip.loop) entry.progress -= std::copysign(1.0f, entry.progress);
        // Enter gives a blend below 1 only together with a positive fade, so this never divides by
        // zero.
        if (entry.blend < 1) entry.blend += seconds / entry.fade;
        if (entry.blend >= 1) firstVisible = i;
    }
    playing.erase(playing.begin(), playing.begin() + static_cast<ptrdiff_t>(firstVisible));
}

void Animator::Advance(float seconds) {
    _poseDue = true;
    _seconds += seconds * std::abs(speed);
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        // Transitions come first, so a state entered now already gets this frame's time.
        TakeTransition(layer);
        AdvanceLayer(layer, seconds);
    }
}

// The oldest state fills `_layerPose` whatever its blend, and each later one is mixed over the
// result. Blends of 1, 0.5 and 0.25 give final shares of 0.375, 0.375 and 0.25.
void Animator::PoseLayer(size_t layer) {
    bool first = true;
    for (const Playing& entry : _layers[layer].playing) {
        const AnimationClip& clip = _controller->Layers()[layer].states[entry.state].clip;
        auto& target = first ? _layerPose : _clipPose;
        target.assign(_pose.size(), {});
        const float phase = clip.loop ? Repeat(entry.progress, 1) : Clamp01(entry.progress);
        if (clip.pose) clip.pose(target, {phase, _seconds, _parameters});
        if (std::exchange(first, false)) continue;
        for (size_t joint = 0; joint < _pose.size(); ++joint) {
            BlendTowards(_layerPose[joint], _clipPose[joint], entry.blend);
        }
    }
}

std::span<const JointPose> Animator::CurrentPose() {
    // This must come before PoseLayer, which sizes its own buffers by `_pose`.
    _pose.assign(_controller ? _controller->JointCount() : 0, {});
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        const float weight = _layers[layer].weight;
        if (weight <= 0) continue;
        PoseLayer(layer);
        for (size_t joint = 0; joint < _pose.size(); ++joint) AddWeighted(_pose[joint], _layerPose[joint], weight);
    }
    return _pose;
}

// The order of calls decides the joint: the first target follows joint 0, the second joint 1.
Animator& Animator::Drive(Transform& target) {
    _driven.push_back({target, target.LocalPosition(), target.LocalRotation(), target.LocalScale()});
    return *this;
}

void Animator::OnLateUpdate() {
    Advance(Time::Delta());
    if (!poseOnDemand) ApplyPose();
}

void Animator::ApplyPose() {
    if (!std::exchange(_poseDue, false) || _driven.empty()) return;
    const auto pose = CurrentPose();
    for (size_t joint = 0; joint < std::min(pose.size(), _driven.size()); ++joint) {
        const Driven& rest = _driven[joint];
        // A skipped target still uses up its joint, so those after it keep theirs.
        if (!rest.target) continue;
        rest.target->SetLocalPosition(rest.position + pose[joint].move)
            .SetLocalRotation(rest.rotation * Euler(pose[joint].turn))
            .SetLocalScale(rest.scale * pose[joint].scale);
    }
}

void Animator::OnDisable() {
    _poseDue = false;
    if (object.IsActive()) return;
    _parameters = {};
    Rewind();
}

}  // namespace engine
