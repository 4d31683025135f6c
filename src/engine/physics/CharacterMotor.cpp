/*
 * Takes a capsule through a physics step in a fixed order: carry it with its ground, apply
 * requested targets, push it out of overlaps, look for ground, let the controller set rotation and
 * velocity, then slide by that velocity. These stages edit the current half of `_pose` in place
 * and write it out at set points between them. `_carrier` and `_groundVelocity` describe the
 * ground being ridden, and `baseVelocity` is relative to it, so `SetCarrier` converts the velocity
 * when ground is gained or lost. Between steps the pose is blended for display, in the platform's
 * frame while there is one.
 */
#include "engine/physics/CharacterMotor.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/CapsuleSolver.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {

using physics::AlongGround;
using physics::CapsuleSolver;
using physics::Proxy;
using physics::Simulation;

namespace {

/// A platform that seems faster than this has been teleported, and throws nobody.
constexpr float kFastestGround = 40;
/// A capsule that leaves a surface faster than this is jumping past it, not landing on it.
constexpr float kLandingSpeed = 0.1f;

/// A rider goes wherever its platform takes it, but turns only about the vertical.
RigidPose Ride(const RigidPose& rider, const RigidPose& from, const RigidPose& to) {
    // With equal rotations the rider is only shifted, so its own rotation comes back exactly
    // unchanged.
    if (from.rotation == to.rotation) return {rider.position + (to.position - from.position), rider.rotation};
    const Quat turn = to.rotation * Inverse(from.rotation);
    // Dropping x and z leaves the part of the turn about the vertical. A platform that tips 90
    // degrees about x has w = 0.707 and y = 0, which normalizes to no turn, so the rider stays
    // upright.
    const Quat yaw = glm::normalize(Quat(turn.w, 0, turn.y, 0));
    // The position goes through the platform's whole pose, tilt included, so the rider keeps its
    // place on the surface.
    return {to.ToWorld(from.ToLocal(rider.position)), glm::normalize(yaw * rider.rotation)};
}

Vec3 GroundVelocity(const Collider& ground, Vec3 position) {
    const Vec3 velocity = Global<Simulation>().VelocityAt(ground.GetProxy(), position);
    // A speed of 40 or more, or one that is not a number, fails the comparison and counts as
    // ground at rest.
    return Length(velocity) < kFastestGround ? velocity : kZero;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares `CapsuleSolver`,
// and a `unique_ptr` needs the complete type to delete it.
CharacterMotor::CharacterMotor() : _solver(std::make_unique<CapsuleSolver>()) {}
CharacterMotor::~CharacterMotor() = default;

CapsuleCollider& CharacterMotor::Capsule() {
    if (!_capsule) _capsule = object.Get<CapsuleCollider>();
    if (!_capsule) {
        _capsule = object.Add<CapsuleCollider>();
        // With a height of 2 the centre goes to y = 1, which puts the lower tip at 0.
        _capsule->center = kUp * (_capsule->height / 2);
    }
    return *_capsule;
}

void CharacterMotor::SetCapsuleDimensions(float radius, float height, float yOffset) {
    CapsuleCollider& capsule = Capsule();
    capsule.radius = radius;
    capsule.height = height;
    capsule.center = kUp * yOffset;
    capsule.Refresh();
}

Vec3 CharacterMotor::TransientPosition() const {
    // `_pose` is only kept up while the motor runs; otherwise the transform holds the true
    // position.
    return IsRunning() ? _pose.Latest().position : transform.Position();
}

Quat CharacterMotor::TransientRotation() const {
    return IsRunning() ? _pose.Latest().rotation : transform.Rotation();
}

void CharacterMotor::SetPosition(Vec3 position) {
    SetPositionAndRotation(position, TransientRotation());
}

void CharacterMotor::SetRotation(Quat rotation) {
    transform.SetRotation(rotation);
    _pose.Adopt();
    // Both ends of the blend get the rotation, so nothing turns gradually towards it. Unlike
    // `SetPositionAndRotation`, this keeps the ground and a pending move.
    _pose.previous.rotation = _pose.current.rotation = transform.Rotation();
    _rotationTarget.reset();
}

void CharacterMotor::SetPositionAndRotation(Vec3 position, Quat rotation) {
    transform.SetPose(position, rotation);
    _pose.Reset();
    _moveTarget.reset();
    _rotationTarget.reset();
    // If the ground were kept, the next `RideGround` would carry the capsule along with the
    // platform it has just been taken from.
    ForgetGround();
}

// Only sets the timer. The hold itself is dropped by whichever of `UpdateGrounding` and `Move`
// runs next, since both read it, so a call from `UpdateVelocity` already works in the same step.
void CharacterMotor::ForceUnground(float seconds) {
    // Even no time at all lets go for one step.
    _ungroundedFor = std::max(seconds, Time::kFixedStep);
}

void CharacterMotor::OnCreate() {
    if (const Ref<RigidBody> body = object.Get<RigidBody>()) body->State().motor = this;
}

void CharacterMotor::OnEnable() {
    _pose.Reset();
    ForgetGround();
    Global<Simulation>().motors.emplace_back(this);
}

void CharacterMotor::OnDisable() {
    std::erase(Global<Simulation>().motors, this);
}

// Drops the ground without giving its speed to `baseVelocity`. `SetCarrier` adds that speed before
// calling this; after a teleport it is simply lost.
void CharacterMotor::ForgetGround() {
    _carrier = nullptr;
    _groundVelocity = kZero;
}

void CharacterMotor::AdoptTransform() {
    const Vec3 simulated = _pose.current.position;
    _pose.Adopt();
    // Only a changed position breaks the ride; a turn made through the transform leaves the
    // capsule on its platform.
    if (_pose.current.position != simulated) ForgetGround();
}

void CharacterMotor::Step(float deltaTime) {
    _pose.BeginStep();
    if (controller) controller->BeforeCharacterUpdate(deltaTime);
    // A callback may switch the motor off, so this is asked again after `UpdateVelocity`, before
    // anything moves.
    if (!IsRunning()) return;

    // Comes after `BeforeCharacterUpdate`, so limits changed there count in this same step.
    _solver->Begin(Capsule(), {maxStableSlopeAngle, maxStepHeight, controller});
    RideGround();
    ApplyTargets();
    if (solveMovementCollisions) _pose.current.position = _solver->Recover(_pose.current.position);
    UpdateGrounding(deltaTime);
    _pose.Write();

    if (controller) controller->PostGroundingUpdate(deltaTime);
    Quat rotation = _pose.current.rotation;
    if (controller) controller->UpdateRotation(rotation, deltaTime);
    // A length of zero, infinity or NaN cannot be normalized, so such a rotation is dropped and
    // the old one stands. A quaternion of length 2 passes and is scaled to 1.
    if (rotation != _pose.current.rotation && std::isnormal(glm::length(rotation))) {
        _pose.current.rotation = glm::normalize(rotation);
        _pose.Write();
        _solver->Fit();
    }
    if (controller) controller->UpdateVelocity(baseVelocity, deltaTime);
    if (!IsRunning()) return;
    // Has to be caught before `Move`: a position that once became NaN would stay so in later
    // steps.
    if (!std::isfinite(SqrLength(baseVelocity))) {
        Log::Error("{}: the velocity is not a number", DebugName());
        baseVelocity = kZero;
    }

    Move(deltaTime);
    _pose.Write();
    if (controller) controller->AfterCharacterUpdate(deltaTime);
}

void CharacterMotor::RideGround() {
    if (!_carrier || !_carrier->IsRunning()) return;
    const Proxy& ground = _carrier->GetProxy();
    RigidPose& pose = _pose.current;
    if (Global<Simulation>().MovedThisStep(ground)) {
        const RigidPose carried = Ride(pose, ground.formerPose, ground.stepPose);
        pose.rotation = carried.rotation;
        // Riding is a slide too, so a wall can hold the rider back while its platform goes on. The
        // platform itself is ignored, or it could block the very motion it causes.
        pose.position =
            solveMovementCollisions
                ? _solver->Slide(pose.position, carried.position - pose.position, {.ignored = &ground}).position
                : carried.position;
    }
    // Refreshed even when the platform did not move, so that a capsule leaving it inherits the
    // current speed and not an old one.
    _groundVelocity = GroundVelocity(*_carrier, pose.position);
}

void CharacterMotor::ApplyTargets() {
    RigidPose& pose = _pose.current;
    // The exchange empties the target as it is read, so it acts in one step only. The turn comes
    // first, so the move below slides with the new rotation.
    if (const auto rotation = std::exchange(_rotationTarget, {})) {
        pose.rotation = glm::normalize(*rotation);
        _pose.Write();
        _solver->Fit();
    }
    if (const auto target = std::exchange(_moveTarget, {})) {
        pose.position =
            solveMovementCollisions ? _solver->Slide(pose.position, *target - pose.position, {}).position : *target;
    }
}

void CharacterMotor::UpdateGrounding(float deltaTime) {
    _lastGrounding = std::exchange(_grounding, {});
    const bool seeksGround = solveGrounding && _ungroundedFor <= 0;
    // `seeksGround` was read before this countdown, so a hold of a single step still skips the
    // probe. The tolerance keeps a rounding remainder from costing one more: 0.1 s in steps of
    // 0.02 s skips five probes, not six.
    _ungroundedFor = _ungroundedFor > deltaTime + Time::kTolerance ? _ungroundedFor - deltaTime : 0;
    if (seeksGround) {
        Vec3 position = _pose.current.position;
        // A riding capsule probes as far as the snap distance and so stays down over dips; one in
        // the air only feels for touch and is not pulled down early.
        const GroundingReport found =
            _solver->ProbeGround(position, _carrier ? _solver->SnapDistance() : CapsuleSolver::kTouch);
        // Dereferences the collider, so it may only run once the ground is known to be stable; the
        // order of the test below sees to that. Rising at 5 m/s from level ground at rest gives 5
        // > 0.1 and refuses the ground, while falling at 3 gives -3 and lands.
        const auto leaves = [&] {
            return Dot(baseVelocity - GroundVelocity(*found.groundCollider, position), found.groundNormal) >
                   kLandingSpeed;
        };
        if (_carrier || !found.isStableOnGround || !leaves()) {
            _grounding = found;
            _pose.current.position = position;
        }
    }
    // Runs before `OnGroundHit`, so the controller sees a velocity already relative to the new
    // ground.
    SetCarrier(_grounding);
    if (controller && _grounding.foundAnyGround && _grounding.groundCollider) {
        controller->OnGroundHit(
            {_grounding.groundCollider, _grounding.groundPoint, _grounding.groundNormal, _grounding.isStableOnGround});
    }
}

void CharacterMotor::Move(float deltaTime) {
    Vec3& position = _pose.current.position;
    const bool seeksGround = solveGrounding && _ungroundedFor <= 0;
    bool grounded = seeksGround && _carrier;
    const Ref<RigidBody> body = _capsule->GetProxy().body != nullptr ? &_capsule->GetProxy().body->body : nullptr;
    // Taken before the slide can reduce `baseVelocity`, so that the contacts noted below get the
    // momentum the capsule arrived with.
    const Vec3 momentum = baseVelocity * (body ? body->mass : 1);

    if (solveMovementCollisions) {
        const auto ground = grounded ? std::optional(_grounding.groundNormal) : std::nullopt;
        const Vec3 wish = baseVelocity * deltaTime;
        const auto slid = _solver->Slide(position, wish, {ground, seeksGround});
        position = slid.position;
        // An unhindered velocity is left alone, which spares it the rounding of a multiplication
        // and a division. If 0.06 m remains of a wish of 0.1 m in 0.02 s, 5 m/s becomes 3.
        if (slid.motion != wish) baseVelocity = slid.motion / deltaTime;
        grounded = slid.grounded;
    } else {
        position += baseVelocity * deltaTime;
    }
    // Settling now, not in the next step, keeps the feet down over a crest in the frames between.
    SetCarrier(grounded ? _solver->ProbeGround(position, _solver->SnapDistance()) : GroundingReport{});
    if (solveMovementCollisions) _solver->NoteContacts(position, momentum);
}

void CharacterMotor::SetCarrier(const GroundingReport& ground) {
    if (!ground.isStableOnGround || !ground.groundCollider) {
        // Leaving, the capsule keeps the ground's speed, but is not dragged down after it.
        baseVelocity += Flat(_groundVelocity) + kUp * std::max(_groundVelocity.y, 0.0f);
        // Clearing the ground's speed is what makes repeated calls in the air add nothing. A
        // platform at (3, -2, 0) hands over (3, 0, 0) once.
        return ForgetGround();
    }
    if (!_carrier) {
        _groundVelocity = GroundVelocity(*ground.groundCollider, _pose.current.position);
        // Landing at 5 m/s on a platform that moves the same way at 3 leaves 2 of the character's
        // own, so the level speed in the world does not jump.
        baseVelocity -= Flat(_groundVelocity);
    }
    _carrier = ground.groundCollider;
    baseVelocity = AlongGround(baseVelocity, ground.groundNormal);
}

void CharacterMotor::Interpolate(float fraction) {
    if (!_carrier || !_carrier->IsRunning()) return _pose.Show(_pose.Blend(fraction));
    // A rider is blended in its platform's frame and shown where the platform is shown, whatever moves that.
    const Proxy& ground = _carrier->GetProxy();
    SimulatedPose relative = _pose;
    if (Global<Simulation>().MovedThisStep(ground)) {
        // The previous pose dates from before the platform's move, so it is carried along first.
        // Both ends are then relative to `stepPose`, and the blend holds only the rider's own
        // motion.
        relative.previous = Ride(relative.previous, ground.formerPose, ground.stepPose);
    }
    // A stale record has not caught up with its collider, so the shape is worked out afresh.
    const RigidPose shownGround = ground.stale ? _carrier->WorldGeometry().pose : ground.geometry.pose;
    _pose.Show(Ride(relative.Blend(fraction), ground.stepPose, shownGround));
}

}  // namespace engine
