/*
 * Moves the simulated bodies with a Bullet world that holds solids for them and for the colliders
 * near them. Pose and velocity live in BodyState, so a solid can be dropped at any change and
 * built again by Ensure. A step updates modes and joints in BeginStep, lets the fixed solids
 * follow their colliders, feeds each awake body in through Load, runs Bullet once, reads the
 * results back in Unload and passes the contacts to the ContactBook. Between steps,
 * AdoptTransforms takes in poses set from outside and Show writes blended ones.
 */
#include "engine/physics/detail/Dynamics.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/detail/Link.h"
#include "engine/physics/detail/Simulation.h"

namespace engine::physics {
namespace {

/// How far beyond its next move a body looks for colliders that the solver must know.
constexpr float kLookAhead = 0.5f;
constexpr int kSolverIterations = 12;
// No limit on contacts: Bullet turns to the heap once a pool is used up.
constexpr int kPoolSize = 256;
/// Simulated solids take their layer's bit and the others that bit shifted, so that two of those are never paired.
constexpr int kFixedShift = 16;
// Five layers would give binary 11111. There may be at most 16, or the shifted bits would run into
// the plain ones.
constexpr uint32_t kLayerBits = (1U << static_cast<unsigned>(Layer::Count)) - 1;

/// 1 for each of the three axes from `firstAxis` on that is free, else 0.
Vec3 Freedom(Constraints constraints, Constraints firstAxis) {
    // Relies on the flags for Y and Z being the next two bits above the one for X.
    const auto isFree = [&](int axis) {
        return (static_cast<int>(constraints) & (static_cast<int>(firstAxis) << axis)) == 0;
    };
    return {isFree(0), isFree(1), isFree(2)};
}

Solid& SolidOf(const btCollisionObject* object) {
    return *static_cast<Solid*>(object->getUserPointer());
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

}  // namespace

// The world refers to the members declared before it, so their order matters. The destructor
// empties the world while all of them still exist.
struct Dynamics::Solver {
    // `link` is null while the joint is not built, which is also the case after either of its
    // solids was dropped.
    struct JointEntry {
        Joint* joint;
        std::unique_ptr<Link> link;
    };

    Solver() {
        // Load adds each body's own gravity to its velocity; gravity in the world would count
        // twice.
        world.setGravity({0, 0, 0});
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = kSolverIterations;
    }
    ~Solver() { DropAll(); }

    // Returns the record's solid and builds it on first need. With layer bit 2 and partners 6, a
    // simulated solid gets group 2 and mask 0x60006, a fixed one group 0x20000 and mask 6. Two
    // fixed solids thus share no bits, while a fixed and a simulated one can meet.
    template <class Record>
    Solid& Ensure(Record& record) {
        if (record.solid != nullptr) return *record.solid;
        Solid& solid = *solids.emplace_back(std::make_unique<Solid>(record));
        // Without parts the group is 0, which matches no mask, so the solid moves but collides
        // with nothing.
        const uint32_t own = solid.parts.empty() ? 0 : LayerMask(solid.GetLayer()).bits;
        const uint32_t partners = Global<Simulation>().Partners(solid.GetLayer()).bits & kLayerBits;
        const uint32_t group = solid.IsSimulated() ? own : own << kFixedShift;
        const uint32_t mask = solid.IsSimulated() ? partners | partners << kFixedShift : partners;
        world.addRigidBody(solid.rigid.get(), static_cast<int>(group), static_cast<int>(mask));
        record.solid = &solid;
        return solid;
    }

    // Accepts null. Links go first, because their constraints refer to the rigid body, and the
    // solid itself is destroyed last.
    void Drop(Solid* solid) {
        if (solid == nullptr) return;
        for (JointEntry& entry : joints) {
            if (entry.link && (&entry.link->own == solid || entry.link->connected == solid)) Unlink(entry);
        }
        world.removeRigidBody(solid->rigid.get());
        // Load visits only awake bodies, so the body is woken to get a new solid.
        if (solid->body != nullptr) solid->body->Wake();
        (solid->body != nullptr ? solid->body->solid : solid->collider->solid) = nullptr;
        std::erase_if(solids, [solid](const auto& held) { return held.get() == solid; });
    }

    void DropAll() {
        while (!solids.empty()) Drop(solids.back().get());
    }

    // Takes the constraint out of the world before destroying it, and wakes both bodies, since
    // what the joint held may now move.
    void Unlink(JointEntry& entry) {
        if (!entry.link) return;
        if (entry.link->constraint) world.removeConstraint(entry.link->constraint.get());
        entry.link->own.body->Wake();
        if (entry.link->connected != nullptr) entry.link->connected->body->Wake();
        entry.link.reset();
    }

    /// Builds the joint's link when it is due, and keeps awake what the joint drives.
    void Maintain(JointEntry& entry) {
        const Joint& joint = *entry.joint;
        JointState& state = joint.State();
        // The frames belong to the body that they were taken with; when the joint is given another
        // one, both link and frames are made anew.
        if (state.frames && state.frames->connectedTo != joint.connectedBody.Life()) {
            Unlink(entry);
            state.frames.reset();
        }
        if (!state.body) state.body = joint.object.Get<RigidBody>();
        const auto running = [](const Ref<RigidBody>& body) {
            return body && body->IsRunning() ? &body->State() : nullptr;
        };
        BodyState* own = running(state.body);
        BodyState* other = running(joint.connectedBody);
        // A joint whose other body has gone lets go, and does not seize the world instead.
        const bool orphaned = other == nullptr && joint.connectedBody.Life() != Lifetime{};
        if (own == nullptr || own == other || orphaned) return;
        if (!own->simulated && (other == nullptr || !other->simulated)) return;

        if (!entry.link) {
            entry.link = std::make_unique<Link>(*entry.joint, Ensure(*own), other ? &Ensure(*other) : nullptr, ground);
            // The flag stops the two linked bodies from colliding with each other.
            if (entry.link->constraint) world.addConstraint(entry.link->constraint.get(), true);
        }
        const auto* hinge = dynamic_cast<const HingeJoint*>(&joint);
        // Such a joint acts through Drive or its motor in each step, which a sleeping body would
        // not answer. A partner that is not simulated may be moved from outside, so it keeps the
        // simulated side awake as well.
        const bool driven = !entry.link->constraint || (hinge != nullptr && hinge->useMotor);
        if (driven || (other != nullptr && !other->simulated)) own->Wake();
        if (other != nullptr && (driven || !own->simulated)) other->Wake();
    }

    void NoteContacts(ContactBook& contacts) {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            // Bullet keeps a manifold while the bounding boxes overlap, even when it has no
            // points.
            if (manifold.getNumContacts() == 0) continue;
            const btManifoldPoint& first = manifold.getContactPoint(0);
            ContactBook::Touch touch{FromBullet(first.m_positionWorldOnB), FromBullet(first.m_normalWorldOnB), kZero,
                                     false};
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold.getContactPoint(j);
                touch.impulse += FromBullet(point.m_normalWorldOnB) * point.getAppliedImpulse();
                // One point that pushes or has no gap left is enough: distances of 0.01 and -0.002
                // make a firm touch, 0.01 alone a near miss.
                touch.firm |= point.getAppliedImpulse() > 0 || point.getDistance() <= 0;
            }
            // Bullet's normal points from the second body towards the first, so body 0 has to be
            // passed first. The first contact point decides which part of each solid is credited
            // with the whole manifold.
            contacts.Note(SolidOf(manifold.getBody0()).PartAt(touch.point),
                          SolidOf(manifold.getBody1()).PartAt(touch.point), touch);
        }
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &impulses, &configuration};
    // Without mass it is immovable to Bullet. Links get it along with a null partner when the
    // joint holds on to the world.
    btRigidBody ground{0, nullptr, nullptr};
    // Held by pointer, so that references to a solid survive the growth of the list.
    std::vector<std::unique_ptr<Solid>> solids;
    std::vector<JointEntry> joints;
    bool ranLastStep = false;
};

Dynamics::Dynamics() : _solver(std::make_unique<Solver>()) {}
Dynamics::~Dynamics() = default;

void Dynamics::Add(BodyState& body) {
    _bodies.push_back(&body);
}

// Drops the solid while the body still knows it, then releases the colliders. The cleared flags
// make BeginStep start the body afresh if it is added again.
void Dynamics::Remove(BodyState& body) {
    _solver->Drop(body.solid);
    for (Proxy* proxy : std::exchange(body.colliders, {})) proxy->body = nullptr;
    body.simulated = false;
    body.asleep = false;
    std::erase(_bodies, &body);
}

void Dynamics::Add(Joint& joint) {
    _solver->joints.push_back({&joint, nullptr});
}

void Dynamics::Remove(Joint& joint) {
    const auto entry = std::ranges::find(_solver->joints, &joint, &Solver::JointEntry::joint);
    if (entry == _solver->joints.end()) return;
    _solver->Unlink(*entry);
    _solver->joints.erase(entry);
}

// A collider with a body has no solid of its own, so the whole body's solid goes, with its other
// colliders in it.
void Dynamics::Forget(Proxy& proxy) {
    _solver->Drop(proxy.body != nullptr ? proxy.body->solid : proxy.solid);
}

void Dynamics::ForgetAll() {
    _solver->DropAll();
}

// Unlike Forget, keeps a solid that still fits, and with it the contacts and joints.
void Dynamics::CheckShape(Proxy& proxy) {
    Solid* solid = proxy.body != nullptr ? proxy.body->solid : proxy.solid;
    if (solid != nullptr && !solid->Matches(proxy)) _solver->Drop(solid);
}

void Dynamics::AdoptTransforms() {
    for (BodyState* body : _bodies) {
        if (!body->simulated || body->asleep) continue;
        // A body that has been taken over since the last step stays where it is shown.
        if (!body->body.IsSimulated()) body->pose.Reset();
        body->pose.Adopt();
    }
}

// Sleeping bodies are left out, because Unload wrote their final pose when they fell asleep.
void Dynamics::Show(float fraction) {
    for (BodyState* body : _bodies) {
        if (body->simulated && !body->asleep && body->body.IsSimulated()) body->pose.Show(body->pose.Blend(fraction));
    }
}

/// Brings each body's mode up to date; true when one is awake.
bool Dynamics::BeginStep() {
    for (BodyState* body : _bodies) {
        const RigidBody& settings = body->body;
        if (body->simulated != settings.IsSimulated()) {
            body->simulated = !body->simulated;
            // Group and mask depend on the mode, so the solid cannot be carried over.
            _solver->Drop(body->solid);
            body->pose.Reset();
            if (!body->simulated) body->velocity = body->angularVelocity = kZero;
        }
        if (!body->simulated) continue;
        const Vec3 pull = settings.useGravity ? gravity : kZero;
        // Catches a change of the world's gravity as well as a switched `useGravity`; a sleeping
        // body would otherwise keep hanging or lying where it is.
        if (std::exchange(body->gravity, pull) != pull) body->Wake();
        // A sleeping body that was moved from outside has to find its rest again.
        if (body->asleep && body->pose.Adopt()) body->Wake();
        if (body->asleep) continue;
        if (body->solid != nullptr && body->solid->mass != settings.mass) _solver->Drop(body->solid);
        body->pose.BeginStep();
    }
    // Comes after the loop, since it needs the current modes, and before the count, since it may
    // wake bodies.
    for (Solver::JointEntry& entry : _solver->joints) _solver->Maintain(entry);
    return std::ranges::any_of(_bodies, [](const BodyState* body) { return body->simulated && !body->asleep; });
}

void Dynamics::Step(Simulation& simulation, float deltaTime) {
    // Has to come first: it renews the bounds that Load searches with, and may drop solids whose
    // colliders have changed.
    simulation.colliders.Flush();
    const bool runs = BeginStep();
    const bool ranBefore = std::exchange(_solver->ranLastStep, runs);
    if (!runs) {
        _hasSleepers = std::ranges::any_of(_bodies, &BodyState::simulated);
        // Sleeping bodies keep the solids for when they wake; without simulated bodies nothing
        // needs them.
        if (!_hasSleepers) _solver->DropAll();
        return;
    }
    for (const auto& solid : _solver->solids) {
        // After a skipped step the pose that a solid last followed is more than one step old,
        // which it is told here.
        if (!solid->IsSimulated()) solid->Follow(!ranBefore);
    }
    for (BodyState* body : _bodies) {
        if (body->simulated && !body->asleep) Load(simulation, *body, deltaTime);
    }
    for (const Solver::JointEntry& entry : _solver->joints) {
        if (entry.link) entry.link->Drive(deltaTime);
    }
    // With 0 substeps Bullet makes one step of exactly `deltaTime` and keeps no time account of
    // its own.
    _solver->world.stepSimulation(deltaTime, 0);

    _hasSleepers = false;
    for (BodyState* body : _bodies) {
        // Sleeping bodies are read too, because Bullet may have woken them in this step.
        if (body->simulated && body->solid != nullptr) Unload(*body);
        _hasSleepers |= body->asleep;
    }
    _solver->NoteContacts(simulation.contacts);
}

void Dynamics::Load(Simulation& simulation, BodyState& body, float deltaTime) {
    const RigidBody& settings = body.body;
    Solid& solid = _solver->Ensure(body);
    btRigidBody& rigid = *solid.rigid;
    // Activating also restarts Bullet's sleep timer, so a body that is pushed again and again does
    // not doze off.
    if (!rigid.isActive() || body.velocityChange != kZero) rigid.activate();
    // Bullet places bodies by their centre of mass. This also turns the inertia tensor, which the
    // angular impulse below needs.
    rigid.setCenterOfMassTransform(solid.AtCenter(body.pose.current));

    const Vec3 moves = Freedom(settings.constraints, Constraints::FreezePositionX);
    const Vec3 turns = Freedom(settings.constraints, Constraints::FreezeRotationX);
    // Pending changes are taken out as they are read, so each acts once.
    const Vec3 velocity = body.velocity + std::exchange(body.velocityChange, kZero) + body.gravity * deltaTime;
    const Vec3 spin =
        body.angularVelocity + std::exchange(body.angularVelocityChange, kZero) +
        FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(std::exchange(body.angularImpulse, kZero)));
    rigid.setLinearFactor(ToBullet(moves));
    rigid.setAngularFactor(ToBullet(turns));
    // Dividing slows the body without ever reversing it: at a step of 0.02, damping 50 halves the
    // speed and damping 100 leaves a third.
    rigid.setLinearVelocity(ToBullet(velocity * moves / (1 + settings.linearDamping * deltaTime)));
    rigid.setAngularVelocity(ToBullet(spin * turns / (1 + settings.angularDamping * deltaTime)));

    for (const Solid::Part& part : solid.parts) {
        const Bounds& bounds = part.proxy->bounds;
        // At speed 10 and a step of 0.02 the box grows by 0.2 + 0.5 = 0.7 on either side along
        // that axis.
        const Bounds reach{bounds.center, bounds.extents + glm::abs(velocity) * deltaTime + kLookAhead};
        // Runs over the index's shared buffer, so nothing called in this loop may search the
        // index.
        for (Proxy* near : simulation.colliders.Find(reach, ColliderIndex::kSolids)) {
            if (!simulation.Meet(*part.proxy, *near)) continue;
            near->body != nullptr ? _solver->Ensure(*near->body) : _solver->Ensure(*near);
        }
    }
}

void Dynamics::Unload(BodyState& body) {
    const btRigidBody& rigid = *body.solid->rigid;
    const bool slept = std::exchange(body.asleep, !rigid.isActive());
    // A body that stays asleep keeps its pose. One that has just fallen asleep goes on, to be
    // written a last time with zero velocity.
    if (slept && body.asleep) return;
    body.velocity = body.asleep ? kZero : FromBullet(rigid.getLinearVelocity());
    body.angularVelocity = body.asleep ? kZero : FromBullet(rigid.getAngularVelocity());
    body.pose.current = body.solid->SolvedPose();
    // Leaves nothing to blend between the two poses.
    if (body.asleep) body.pose.previous = body.pose.current;
    body.pose.Write();
}

}  // namespace engine::physics
