#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/Pose.h"

namespace engine {

/// The instant for which a clip is asked to pose.
struct ClipTime {
    /// How far through the clip, 0 to 1.
    float phase;
    /// How long the animator has run, for motion that goes on across states, such as breathing.
    float seconds;
    const AnimatorParameters& parameters;
};

/// A motion written as a function. It is handed a rest pose and must depend on its arguments alone, since it is only
/// called when somebody looks.
struct AnimationClip {
    std::string name;
    /// Seconds.
    float length = 1;
    /// One that does not loop stays on its last pose.
    bool loop = true;
    /// Empty: the rest pose.
    std::function<void(Pose, const ClipTime&)> pose;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    /// How fast the clip runs, for a stride that follows speed. Empty: 1.
    std::function<float(const AnimatorParameters&)> rate;
};

/// Each frame the first transition that applies is taken; one that leads to the current state keeps it playing.
struct AnimatorTransition {
    /// Empty: any state.
    std::string from;
    std::string to;
    /// Empty: always.
    std::function<bool(const AnimatorParameters&)> when;
    /// Seconds of cross-fade.
    float fade = 0.12f;
    /// Waits until the current clip has played through once.
    bool atEnd = false;
    /// A trigger that must be set, and that taking the transition clears.
    std::string trigger;
};

/// A state machine that starts in its first state. The poses of the layers, each scaled by its weight, are added up.
struct AnimatorLayer {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    float weight = 1;
};

/// How a kind of model moves; shared by all its animators.
class AnimatorController {
public:
    /// Throws for a layer without states, a clip without length, or a transition that names no state of its layer.
    AnimatorController(size_t jointCount, std::vector<AnimatorLayer> layers);

    [[nodiscard]] size_t JointCount() const { return _jointCount; }
    [[nodiscard]] const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    /// The first clip of that name, or null.
    [[nodiscard]] const AnimationClip* FindClip(std::string_view name) const;
    [[nodiscard]] std::optional<size_t> FindState(size_t layer, AnimatorId state) const;

private:
    friend class Animator;

    /// A transition that can leave some state, with its names looked up.
    struct Exit {
        size_t transition;
        size_t to;
    };

    size_t _jointCount;
    std::vector<AnimatorLayer> _layers;
    /// By layer, then by state.
    std::vector<std::vector<std::vector<Exit>>> _exits;
};

}  // namespace engine
