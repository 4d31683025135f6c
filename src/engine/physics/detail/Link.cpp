/*
 * Turns a joint into something the solver can act on: a Bullet constraint for hinges and character
 * joints, impulses for springs. The constructor works from a frame on each side, which is taken
 * once and kept in the joint's state, then shifted to the centres of mass. Drive has to run before
 * each step, because motors, hinge limits and spring pulls are passed on there. The limits of a
 * character joint are set only on construction.
 */
#include "engine/physics/detail/Link.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

namespace engine::physics {
namespace {

JointState::Frames TakeFrames(const Joint& joint) {
    const Transform& own = joint.transform;
    // A rigid pose has no scale, so the anchor is scaled here: (0, 1, 0) on an object of scale 2
    // becomes (0, 2, 0).
    const RigidPose ownFrame{joint.anchor * own.Scale(), FromToRotation(kRight, joint.axis)};
    const Transform* other = joint.connectedBody ? &joint.connectedBody->transform : nullptr;
    const RigidPose otherPose = other != nullptr ? RigidPose{other->Position(), other->Rotation()} : RigidPose{};
    // The own frame is carried out to the world and from there into the other side's space, so the
    // two coincide as the objects stand now. Without a connected body, that space is the world.
    RigidPose otherFrame = otherPose.Carry(RigidPose{}.Carry(ownFrame, {own.Position(), own.Rotation()}), {});
    if (joint.connectedAnchor)
        otherFrame.position = *joint.connectedAnchor * (other != nullptr ? other->Scale() : kOne);
    return {ownFrame, otherFrame, joint.connectedBody.Life()};
}

/// The solver's hinges turn about z.
btTransform HingeFrame(const RigidPose& frame) {
    // A quarter turn about y lays the new z along the frame's x, which is the joint's axis.
    return ToBullet({frame.position, frame.rotation * Euler(0, 90, 0)});
}

void DriveHinge(const HingeJoint& hinge, btHingeConstraint& constraint, float deltaTime) {
    const btRigidBody& own = constraint.getRigidBodyA();
    const btVector3 axis = own.getWorldTransform().getBasis() * constraint.getAFrame().getBasis().getColumn(2);
    const float spin = axis.dot(own.getAngularVelocity() - constraint.getRigidBodyB().getAngularVelocity());
    const float target = Radians(hinge.motor.targetVelocity);
    // True when it already turns the wanted way at least as fast: for a target of 2, a spin of 3
    // gives 6 >= 4 and coasts, while -3 gives -6 and is driven. A target of 0 always coasts.
    const bool coasts = hinge.motor.freeSpin && spin * target >= target * target;
    // Bullet takes the motor's limit as an impulse for each step, hence the force times the time.
    constraint.enableAngularMotor(hinge.useMotor && !coasts, target, hinge.motor.force * deltaTime);
    // A lower limit above the upper one means none.
    const JointLimits limits = hinge.limits.value_or(JointLimits{1, -1});
    constraint.setLimit(Radians(limits.min), Radians(limits.max));
}

}  // namespace

Link::Link(Joint& owner, Solid& ownSolid, Solid* connectedSolid, btRigidBody& world)
    : joint(owner), own(ownSolid), connected(connectedSolid), _other(connected != nullptr ? *connected->rigid : world) {
    std::optional<JointState::Frames>& frames = joint.State().frames;
    // A link that is built again reuses the first frames, so the joint keeps its rest pose however
    // the bodies have moved since.
    if (!frames) frames = TakeFrames(joint);
    _ownFrame = frames->own;
    _otherFrame = frames->connected;
    _ownFrame.position -= own.center;
    if (connected != nullptr) _otherFrame.position -= connected->center;

    if (dynamic_cast<HingeJoint*>(&joint) != nullptr) {
        constraint =
            std::make_unique<btHingeConstraint>(*own.rigid, _other, HingeFrame(_ownFrame), HingeFrame(_otherFrame));
    } else if (const auto* ball = dynamic_cast<CharacterJoint*>(&joint)) {
        auto cone =
            std::make_unique<btConeTwistConstraint>(*own.rigid, _other, ToBullet(_ownFrame), ToBullet(_otherFrame));
        cone->setLimit(Radians(ball->swingLimit), Radians(ball->swingLimit), Radians(ball->twistLimit));
        constraint = std::move(cone);
    }
}

void Link::Drive(float deltaTime) {
    if (const auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
        // The cast relies on the constructor, which gives each HingeJoint a btHingeConstraint.
        DriveHinge(*hinge, static_cast<btHingeConstraint&>(*constraint), deltaTime);
    } else if (const auto* spring = dynamic_cast<SpringJoint*>(&joint)) {
        Pull(*spring, deltaTime);
    }
}

void Link::Pull(const SpringJoint& spring, float deltaTime) {
    btRigidBody& body = *own.rigid;
    const btVector3 ownPoint = body.getWorldTransform() * ToBullet(_ownFrame.position);
    const btVector3 otherPoint = _other.getWorldTransform() * ToBullet(_otherFrame.position);
    const float length = ownPoint.distance(otherPoint);
    // Positive when too long, negative when too short. With limits 1 and 2, a length of 2.5 gives
    // 0.5, 0.75 gives -0.25 and 1.5 gives 0. The inner min keeps the clamp's bounds in order.
    const float stretch =
        length - std::clamp(length, std::min(spring.minDistance, spring.maxDistance), spring.maxDistance);
    // Two points in the same place give no direction to pull in.
    if (stretch == 0 || length == 0) return;

    const btVector3 outward = (ownPoint - otherPoint) / length;
    const btVector3 ownArm = ownPoint - body.getCenterOfMassPosition();
    const btVector3 otherArm = otherPoint - _other.getCenterOfMassPosition();
    const float speed = outward.dot(body.getVelocityInLocalPoint(ownArm) - _other.getVelocityInLocalPoint(otherArm));
    // The change of speed along the line for each unit of impulse. The own side receives the
    // impulse times massScale, so its share is scaled alike.
    const float yield = body.computeImpulseDenominator(ownPoint, outward) * spring.massScale +
                        _other.computeImpulseDenominator(otherPoint, outward);
    // Solved for the end of the step, which is stable however stiff the spring is.
    const float resistance = (spring.damper + spring.spring * deltaTime) * deltaTime;
    // With spring 100, no damper, stretch 0.1, a step of 0.02, yield 1 and no speed, this is 0.2 /
    // 1.04, about 0.19. For an ever stiffer spring it tends to what closes the stretch in one
    // step, not to infinity.
    const float impulse = (spring.spring * stretch * deltaTime + resistance * speed) / (1 + resistance * yield);
    body.applyImpulse(outward * (-impulse * spring.massScale), ownArm);
    _other.applyImpulse(outward * impulse, otherArm);
}

}  // namespace engine::physics
