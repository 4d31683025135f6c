#pragma once

#include "content/models/Creature.h"
#include "engine/animation/AnimatorController.h"

namespace content {

/// Poses the shared skeleton in terms that suit any body.
struct Puppet {
    /// `side` is -1 for the left and 1 for the right; the angles are forward and outward, in degrees.
    void Arm(int side, float swing, float spread) const;
    void Leg(int side, float swing, float spread) const;
    void Arms(float swing, float spread) const;
    void Legs(float swing, float spread) const;
    /// Taller and thinner above 0, flatter and wider below, about the feet.
    void Stretch(float amount) const;
    JointPose& operator[](Joint joint) const { return pose[joint]; }

    Pose pose;
    const Gait& gait;
    const ClipTime& time;
};

/// The clips that the whole cast shares, each shaped by the creature's `Gait`.
namespace motions {

void Move(const Puppet& p);
void Crouch(const Puppet& p);
void Jump(const Puppet& p);
void Somersault(const Puppet& p);
void Fall(const Puppet& p);
void Land(const Puppet& p);
void Fly(const Puppet& p);
void ClimbLadder(const Puppet& p);
void ClimbWall(const Puppet& p);
void Swing(const Puppet& p);
void Silk(const Puppet& p);
void Cheer(const Puppet& p);

// Added on top of the others.
void Live(const Puppet& p);
void Strike(const Puppet& p);
void Spin(const Puppet& p);
void Slap(const Puppet& p);
void Block(const Puppet& p);

}  // namespace motions
}  // namespace content
