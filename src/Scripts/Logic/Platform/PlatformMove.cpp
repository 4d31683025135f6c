/*
 * Registers itself with a `PlatformMover` at the start, and from then on answers its updates with
 * the pose the animation reaches next.
 */
#include "Scripts/Logic/Platform/PlatformMove.h"

#include "framework/animation-sequence/AnimationSequence.h"

namespace Game {

void PlatformMove::OnStart() {
    _animationSequence = object.GetInChildren<AnimationSequence>();
    object.GetOrAdd<PlatformMover>().controller = this;
}

// Lets the animation move the transform, reads the result as the goal and puts the transform back,
// leaving the real move to the mover. Without an animation the goal is the present pose.
void PlatformMove::UpdateMovement(Vec3& goalPosition, Quat& goalRotation, float deltaTime) {
    // Kept as local values, which go back exactly.
    const Vec3 position = transform.LocalPosition();
    const Quat rotation = transform.LocalRotation();
    if (_animationSequence) _animationSequence->Sequence().Advance(deltaTime);
    goalPosition = transform.Position();
    goalRotation = transform.Rotation();
    transform.SetLocalPosition(position).SetLocalRotation(rotation);
}

}  // namespace Game
