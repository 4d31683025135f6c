#pragma once

#include "Scripts/Game.h"
#include "engine/physics/PlatformMover.h"

namespace Ostrel {
class AnimationSequence;
}

namespace Game {

/// Plays the animation on or below it in step with physics, so that the platform carries its riders. The animation
/// must have the manual update type.
class PlatformMove final : public Component, public IMoverController {
public:
    void UpdateMovement(Vec3& goalPosition, Quat& goalRotation, float deltaTime) override;

private:
    void OnStart() override;

    Ref<AnimationSequence> _animationSequence;
};

}  // namespace Game
