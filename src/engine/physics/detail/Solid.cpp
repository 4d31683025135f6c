/*
 * Presents a body with its colliders, or a lone collider, to Bullet as one rigid body with a
 * compound shape. Bullet puts a body's origin at its centre of mass, so poses are shifted by the
 * centre on the way in and back again in SolvedPose. Simulated bodies have mass and are moved by
 * the solver; the others are kinematic with mass 0 and are moved by Follow. The parts are fixed on
 * construction, and Matches tells whether a collider still agrees with its part.
 */
#include "engine/physics/detail/Solid.h"

#include "engine/physics/detail/BulletShapes.h"

namespace engine::physics {
namespace {

// Bullet takes a mass of 0 for an immovable body, so a simulated one has to stay above it.
constexpr float kLeastMass = 1e-4f;
/// Of a body without colliders, for each kilogram.
constexpr float kBareInertia = 0.1f;
constexpr float kSleepSpeed = 0.05f;
constexpr float kSleepSpin = 0.1f;
constexpr float kSameShape = 2e-3f;
/// A longer move in one step is a teleport, which must not fling what it lands on.
constexpr float kLongestPush = 1;

}  // namespace

Solid::Solid(BodyState& state) : body(&state), mass(state.simulated ? std::max(state.body.mass, kLeastMass) : 0) {
    Build(state.colliders);
}

Solid::Solid(Proxy& lone) : collider(&lone) {
    Build({&lone});
}

RigidPose Solid::OwnerPose() const {
    if (body == nullptr) return collider->geometry.pose;
    return {body->body.transform.Position(), body->body.transform.Rotation()};
}

Geometry Solid::Local(const Proxy& proxy) const {
    Geometry local = proxy.geometry;
    local.pose = OwnerPose().Carry(local.pose, {});
    return local;
}

void Solid::Build(const std::vector<Proxy*>& colliders) {
    for (Proxy* proxy : colliders) {
        auto partShape = proxy->isTrigger ? nullptr : MakeShape(proxy->geometry, IsSimulated());
        if (partShape) parts.push_back({proxy, Local(*proxy), std::move(partShape)});
    }
    if (IsSimulated()) {
        // The mean of the parts' centres, each counted alike: boxes at x = 0 and x = 2 give 1,
        // whatever their sizes.
        for (const Part& part : parts) center += part.local.WorldBounds().center / static_cast<float>(parts.size());
        center = body->centerOfMass ? *body->centerOfMass * body->body.transform.Scale() : center;
    }
    for (const Part& part : parts) {
        // The compound does not own its children; the parts keep them alive.
        shape.addChildShape(ToBullet({part.local.pose.position - center, part.local.pose.rotation}), part.shape.get());
    }
    // Without colliders there is no shape to take inertia from, and with none at all Bullet would
    // never turn the body.
    btVector3 inertia = ToBullet(Vec3(kBareInertia * mass));
    if (IsSimulated() && !parts.empty()) shape.calculateLocalInertia(mass, inertia);

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    _followed = OwnerPose();
    info.m_startWorldTransform = AtCenter(_followed);
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;
    if (!parts.empty()) {
        // The solver multiplies the two sides' values.
        info.m_friction = std::sqrt(std::max(parts[0].proxy->collider.friction, 0.0f));
        // A side that is not simulated has 1, so that the other side's bounciness alone decides.
        info.m_restitution = IsSimulated() ? parts[0].proxy->collider.bounciness : 1;
    }
    rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserPointer(this);
    if (!IsSimulated()) rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
}

Layer Solid::GetLayer() const {
    return parts.empty() ? Layer::Default : parts[0].proxy->GetLayer();
}

bool Solid::Matches(const Proxy& proxy) const {
    const auto part = std::ranges::find(parts, &proxy, &Part::proxy);
    // Triggers are given no part, so for them having none is the matching state.
    if (part == parts.end()) return proxy.isTrigger;
    const Geometry now = Local(proxy);
    const Geometry& then = part->local;
    // The dot product is the cosine of half the angle between the rotations, so this allows about
    // 0.3 degrees. The absolute value is needed because q and -q are the same rotation.
    return !proxy.isTrigger && now.mesh == then.mesh && Distance(now.size, then.size) < kSameShape &&
           Distance(now.pose.position, then.pose.position) < kSameShape &&
           std::abs(glm::dot(now.pose.rotation, then.pose.rotation)) > 1 - kSameShape * kSameShape;
}

// Needs at least one part, since the result of the search is dereferenced.
Proxy& Solid::PartAt(Vec3 point) const {
    const auto distance = [&](const Part& part) { return Distance(part.proxy->collider.ClosestPoint(point), point); };
    return *std::ranges::min_element(parts, {}, distance)->proxy;
}

RigidPose Solid::SolvedPose() const {
    const RigidPose atCenter = FromBullet(rigid->getWorldTransform());
    return {atCenter.ToWorld(-center), atCenter.rotation};
}

void Solid::Follow(bool jumps) {
    const RigidPose pose = OwnerPose();
    const bool moved = pose != _followed;
    rigid->forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    rigid->setLinearVelocity({0, 0, 0});
    rigid->setAngularVelocity({0, 0, 0});
    if (!moved) return;
    const bool teleported = jumps || Distance(pose.position, _followed.position) > kLongestPush;
    // Bullet derives a kinematic body's velocity from the way between this transform and the world
    // transform. A move of 0.1 in a step of 0.02 pushes at 5 per second; after a teleport both are
    // equal and nothing is pushed.
    rigid->setInterpolationWorldTransform(AtCenter(teleported ? pose : _followed));
    rigid->setWorldTransform(AtCenter(pose));
    _followed = pose;
}

}  // namespace engine::physics
