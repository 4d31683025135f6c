/*
 * Drives physics through three phases of the frame: Restore puts the stepped poses back into the
 * transforms, Step advances the world by a fixed time, and Interpolate shows poses between the
 * last two steps. Within a step, movers go first and their movement is sampled, so that motors and
 * rigid bodies deal with platforms where they now stand. Trigger overlaps are noted after
 * everything has moved, and the contacts are delivered last. Sampling stamps colliders with the
 * step and the frame, from which VelocityAt tells whether they still count as moving.
 */
#include "engine/physics/detail/Simulation.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/core/Timeline.h"
#include "engine/physics/detail/BulletShapes.h"

namespace engine::physics {
namespace {

// Reaches a little beyond the bounds, so that a body resting a small gap away is woken too.
constexpr float kWakeReach = 0.1f;

/// Walks a copy, since a controller may switch components on and off.
template <class T, class Work>
void ForEachRunning(const std::vector<Ref<T>>& components, Work work) {
    for (const Ref<T>& component : std::vector(components)) {
        // Checked at each turn, because the work on an earlier component may have stopped or
        // destroyed this one.
        if (component && component->IsRunning()) Guarded(component, [&] { work(*component); });
    }
}

}  // namespace

Simulation::Simulation() {
    // Has to come first: SetLayersMeet edits what the matrix holds.
    _matrix.fill(LayerMask::All());
    SetLayersMeet(Layer::Character, Layer::Character, false);
    SetLayersMeet(Layer::Character, Layer::Debris, false);
    App& app = App::Current();
    app.On(Phase::Input).Add(this, &Simulation::Restore);
    app.On(Phase::Physics).Add(this, &Simulation::Step);
    app.On(Phase::Interpolate).Add(this, &Simulation::Interpolate);
}

void Simulation::SetLayersMeet(Layer a, Layer b, bool meet) {
    // Leaving early spares the solver from rebuilding everything when nothing changes.
    if (Partners(a).Has(b) == meet) return;
    // Both directions are written, so Meet gives the same answer whichever collider is named
    // first.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& partners = _matrix.at(static_cast<size_t>(layer));
        partners = meet ? partners.With(other) : partners.Without(other);
    }
    dynamics.ForgetAll();
}

void Simulation::Remove(Proxy& proxy) {
    const bool wasPlaced = proxy.leaf != nullptr;
    contacts.EndAll(proxy);
    colliders.Remove(proxy);
    // What slept against the collider may have lost its support and has to move again.
    if (wasPlaced) WakeBodiesNear(proxy.bounds);
}

Vec3 Simulation::VelocityAt(const Proxy& proxy, Vec3 point) const {
    // What moves once a frame is still moving in that frame's further steps.
    const bool moving = MovedThisStep(proxy) || (!proxy.movedInsideStep && proxy.movedAtFrame == Time::FrameCount());
    if (!moving || proxy.movedOver <= 0) return kZero;
    // Finds where the material now at the point was before the movement, which takes in turning as
    // well as shifting. A shift of 0.1 over 0.02 seconds gives 5 per second.
    return (point - proxy.formerPose.ToWorld(proxy.stepPose.ToLocal(point))) / proxy.movedOver;
}

void Simulation::Restore() {
    // Everything is read before anything is written, so that a parent's correction is not taken for a child's jump.
    for (const auto& mover : movers) mover->_pose.Adopt();
    for (const auto& motor : motors) motor->AdoptTransform();
    dynamics.AdoptTransforms();
    for (const auto& mover : movers) mover->_pose.Write();
    for (const auto& motor : motors) motor->_pose.Write();
    dynamics.Show(1);
}

void Simulation::Interpolate() {
    // A body that a pointer handler placed in a frame without a step must not be put back.
    dynamics.AdoptTransforms();
    const float fraction = Time::StepFraction();
    for (const auto& mover : movers) mover->_pose.Show(mover->_pose.Blend(fraction));
    dynamics.Show(fraction);
    for (const auto& motor : motors) motor->Interpolate(fraction);
}

void Simulation::Step() {
    // Counted first, so that movement sampled below is stamped with this step and MovedThisStep
    // holds for it.
    ++_step;
    ForEachRunning(movers, [](PlatformMover& mover) { mover.Step(Time::kFixedStep); });
    SampleMovement();
    ForEachRunning(motors, [](CharacterMotor& motor) { motor.Step(Time::kFixedStep); });
    dynamics.Step(*this, Time::kFixedStep);

    colliders.Flush();
    for (const auto& motor : motors) {
        // A capsule that belongs to a body is left to the loop below, which goes through the
        // colliders of bodies.
        if (motor->_capsule && motor->_capsule->GetProxy().body == nullptr) NoteTriggers(motor->_capsule->GetProxy());
    }
    for (const BodyState* body : dynamics.Bodies()) {
        if (body->asleep) continue;
        for (Proxy* proxy : body->colliders) NoteTriggers(*proxy);
    }
    contacts.CloseStep();
    contacts.Deliver();
}

void Simulation::SampleMovement() {
    // True only in the first step of a frame. Further steps in that frame keep the same interval.
    if (std::exchange(_sampledFrame, Time::FrameCount()) != Time::FrameCount()) {
        // Tweens and frame updates last moved things in the frame before this one.
        const double poseTime = Time::Now() - Global<Timeline>().delta;
        _sampledOver = static_cast<float>(poseTime - std::exchange(_sampledTime, poseTime));
    }
    for (Proxy* proxy : colliders.TakeChanged()) {
        dynamics.CheckShape(*proxy);
        if (proxy->geometry.pose == proxy->stepPose) continue;
        proxy->formerPose = std::exchange(proxy->stepPose, proxy->geometry.pose);
        proxy->movedAtStep = _step;
        proxy->movedAtFrame = _sampledFrame;
        // Movement made inside a step took one fixed step; anything else is spread over the time
        // between the sampled frames.
        proxy->movedOver = proxy->movedInsideStep ? Time::kFixedStep : _sampledOver;
        if (proxy->body != nullptr && proxy->body->simulated) continue;
        Bounds swept = proxy->bounds;
        // Adds the place it came from, so that bodies it has left wake as well as those it has
        // reached. A box of half size 0.5 that went from x = 0 to 3 covers -0.5 to 3.5.
        swept.Enclose({swept.center + proxy->formerPose.position - proxy->stepPose.position, swept.extents});
        WakeBodiesNear(swept);
    }
}

void Simulation::WakeBodiesNear(const Bounds& bounds) {
    if (!dynamics.HasSleepers()) return;
    for (const Proxy* near : colliders.Find({bounds.center, bounds.extents + kWakeReach}, ColliderIndex::kBoth)) {
        if (near->body != nullptr) near->body->Wake();
    }
}

void Simulation::NoteTriggers(Proxy& visitor) {
    if (visitor.leaf == nullptr) return;
    // A solid visitor looks only for triggers, while a trigger looks for both kinds.
    const auto kinds = visitor.isTrigger ? ColliderIndex::kBoth : ColliderIndex::kTriggers;
    for (Proxy* other : colliders.Find(visitor.bounds, kinds)) {
        // The null check matters: two colliders without a body would otherwise count as parts of
        // the same one.
        const bool sameBody = other == &visitor || (other->body != nullptr && other->body == visitor.body);
        if (!sameBody && Meet(visitor, *other) && Overlap(visitor.geometry, other->geometry)) {
            contacts.Note(visitor, *other, {});
        }
    }
}

}  // namespace engine::physics
