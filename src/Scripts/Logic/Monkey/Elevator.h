#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"
#include "engine/tween/Tween.h"

namespace Ostrel {
class AnimationSequence;
}

namespace Game {

class OutlineObject;

/// Offers the skill button to whoever steps into its trigger, and makes one trip for each entry when that is pressed.
class Elevator final : public Component, public ICharacterCollidable {
public:
    void OnTriggerEnterCallback(Character& character) override;
    void OnTriggerExitCallback(Character& character) override;

    Ref<AnimationSequence> _animationSequence;
    Ref<OutlineObject> _outlineObject;
    /// Someone has entered, and it has not started since.
    bool isCome = false;

private:
    void OnUpdate() override;
    void StopPulse();

    /// The pulse of the skill button.
    Tween sq;
};

}  // namespace Game
