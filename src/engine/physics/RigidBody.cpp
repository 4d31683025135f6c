/*
 * Turns calls on a rigid body into changes of its `BodyState`, and ties the body's lifetime to the
 * dynamics and to its colliders. Gradual forces and all torques are gathered in the state, while
 * impulses and velocity changes alter the linear velocity immediately. Calls that have an effect
 * on the motion also wake the body.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {

using physics::BodyState;
using physics::Simulation;

namespace {

bool IsGradual(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration;
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// Has the colliders on and below the object look for their body again.
void Rebind(const SceneObject& object) {
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        collider->GetProxy().boundUnder.reset();
        collider->Refresh();
    }
}

Vec3 WorldCenterOfMass(const RigidBody& body) {
    if (const auto& chosen = body.State().centerOfMass) return body.transform.PointToWorld(*chosen);
    Global<Simulation>().colliders.Flush();
    // The plain mean of the bounds' centres, whatever the colliders' sizes: centres at x = 0 and x
    // = 4 give 2. Triggers don't count, and with no solid collider the object's own position
    // serves.
    Vec3 sum = kZero;
    float count = 0;
    for (const physics::Proxy* proxy : body.State().colliders) {
        if (proxy->isTrigger) continue;
        sum += proxy->bounds.center;
        ++count;
    }
    return count > 0 ? sum / count : body.transform.Position();
}

}  // namespace

// Walks up from the object itself to the nearest running body. One that isn't running is passed
// over, so its colliders can belong to a body further up; null when the root is reached without
// one.
BodyState* BodyState::Above(const SceneObject& object) {
    const Ref<RigidBody> body = object.Get<RigidBody>();
    if (body && body->IsRunning()) return &body->State();
    return object.Parent() ? Above(*object.Parent()) : nullptr;
}

RigidBody::RigidBody() : _state(std::make_unique<BodyState>(*this)) {}
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    _state->motor = object.Get<CharacterMotor>();
    Global<Simulation>().dynamics.Add(*_state);
    Rebind(object);
}

void RigidBody::OnDisable() {
    Global<Simulation>().dynamics.Remove(*_state);
    Rebind(object);
}

bool RigidBody::IsSimulated() const {
    return !isKinematic && constraints != Constraints::FreezeAll && !(_state->motor && _state->motor->Enabled());
}

bool RigidBody::IsSleeping() const {
    return _state->asleep;
}

Vec3 RigidBody::Velocity() const {
    return _state->velocity;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // Compares as it stores, so setting the same velocity again doesn't wake a sleeping body.
    if (std::exchange(_state->velocity, velocity) != velocity) _state->Wake();
}

Vec3 RigidBody::AngularVelocity() const {
    return _state->angularVelocity;
}

Vec3 RigidBody::Position() const {
    return _state->simulated ? _state->pose.Latest().position : transform.Position();
}

Quat RigidBody::Rotation() const {
    return _state->simulated ? _state->pose.Latest().rotation : transform.Rotation();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!IsSimulated() || force == kZero || mass <= 0) return;
    // The guard above keeps this division from a mass of 0. With 2 kg, an impulse of 10 adds 5 m/s
    // now, while a force of 10 gathers 5 times the fixed step.
    const Vec3 change = IgnoresMass(mode) ? force : force / mass;
    if (IsGradual(mode)) {
        _state->velocityChange += change * Time::kFixedStep;
    } else {
        _state->velocity += change;
    }
    _state->Wake();
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!IsSimulated() || torque == kZero) return;
    // Torque that depends on inertia is gathered apart from torque that doesn't, since inertia
    // isn't applied here.
    Vec3& gathered = IgnoresMass(mode) ? _state->angularVelocityChange : _state->angularImpulse;
    gathered += IsGradual(mode) ? torque * Time::kFixedStep : torque;
    _state->Wake();
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    AddForce(force, mode);
    // Modes that ignore mass are turned into real forces first, so the torque can go on as a plain
    // force or impulse. An acceleration of 3 on 2 kg, applied 1 m off centre at a right angle,
    // gives a torque of 6.
    const Vec3 torque = Cross(position - WorldCenterOfMass(*this), IgnoresMass(mode) ? force * mass : force);
    AddTorque(torque, IsGradual(mode) ? ForceMode::Force : ForceMode::Impulse);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float upwards, ForceMode mode) {
    const Vec3 center = WorldCenterOfMass(*this);
    // Fades linearly with the distance from the true origin, not the lowered one: at 4 m of a 10 m
    // radius, a force of 100 becomes 60.
    const float strength = radius > 0 ? Clamp01(1 - Distance(center, origin) / radius) : 1;
    const Vec3 away = Normalized(center - origin + kUp * upwards);
    AddForce((away == kZero ? kUp : away) * (force * strength), mode);
}

void RigidBody::SetCenterOfMass(Vec3 center) {
    _state->centerOfMass = center;
    for (physics::Proxy* proxy : _state->colliders) Global<Simulation>().dynamics.Forget(*proxy);
}

}  // namespace engine
