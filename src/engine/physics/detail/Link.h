#pragma once

#include <memory>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/detail/Solid.h"

namespace engine::physics {

/// A joint as the solver sees it.
struct Link {
    /// `connected` is null for a joint to the world, which `world` then stands for.
    Link(Joint& owner, Solid& ownSolid, Solid* connectedSolid, btRigidBody& world);

    /// Passes on the joint's settings for the coming step; a spring does its pulling here.
    void Drive(float deltaTime);

    Joint& joint;
    Solid& own;
    Solid* connected;
    std::unique_ptr<btTypedConstraint> constraint;  ///< null for a spring

private:
    void Pull(const SpringJoint& spring, float deltaTime);

    btRigidBody& _other;
    // Relative to the centres of mass.
    RigidPose _ownFrame;
    RigidPose _otherFrame;
};

}  // namespace engine::physics
