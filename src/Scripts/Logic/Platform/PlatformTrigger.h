#pragma once

#include "Scripts/Logic/Platform/Platform.h"
#include "framework/animation-sequence/AnimationSequence.h"

namespace Game {

/// Restarts the animation on or below it whenever a character enters its trigger.
class PlatformTrigger final : public Platform {
public:
    void OnTriggerEnterCallback(Character& /*character*/) override {
        if (_animationSequence) _animationSequence->Restart();
    }

private:
    void OnStart() override { _animationSequence = object.GetInChildren<AnimationSequence>(); }

    Ref<AnimationSequence> _animationSequence;
};

}  // namespace Game
