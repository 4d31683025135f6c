/*
 * Checks a controller's layers once, when it is built, and resolves the state names in transitions
 * to indices. Animators then walk a ready list of exits for the current state instead of comparing
 * names each frame.
 */
#include "engine/animation/AnimatorController.h"

#include <stdexcept>

namespace engine {

AnimatorController::AnimatorController(size_t jointCount, std::vector<AnimatorLayer> layers)
    : _jointCount(jointCount), _layers(std::move(layers)) {
    for (size_t index = 0; index < _layers.size(); ++index) {
        const AnimatorLayer& layer = _layers[index];
        if (layer.states.empty()) throw std::invalid_argument("An animator layer needs at least one state");
        for (const AnimatorState& state : layer.states) {
            if (state.clip.length <= 0) throw std::invalid_argument("The clip of '" + state.name + "' has no length");
        }
        // Looks a name up in this layer only, so a transition cannot lead to another layer.
        const auto require = [&](const std::string& name) {
            if (const auto state = FindState(index, name)) return *state;
            throw std::invalid_argument("A transition names the unknown state '" + name + "'");
        };
        auto& exits = _exits.emplace_back(layer.states.size());
        for (size_t i = 0; i < layer.transitions.size(); ++i) {
            const AnimatorTransition& transition = layer.transitions[i];
            const Exit exit{i, require(transition.to)};
            if (transition.from.empty()) {
                // With states A and B, a transition from any state to B joins both lists, B's own
                // included. Each list keeps the order of declaration, which decides what is tried
                // first.
                for (auto& ofState : exits) ofState.push_back(exit);
            } else {
                exits[require(transition.from)].push_back(exit);
            }
        }
    }
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const AnimatorLayer& layer : _layers) {
        for (const AnimatorState& state : layer.states) {
            if (state.clip.name == name) return &state.clip;
        }
    }
    return nullptr;
}

// Compares hashes, and the first match wins. A layer out of range throws, while an unknown state
// gives an empty result.
std::optional<size_t> AnimatorController::FindState(size_t layer, AnimatorId state) const {
    const auto& states = _layers.at(layer).states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (AnimatorId(states[i].name) == state) return i;
    }
    return std::nullopt;
}

}  // namespace engine
