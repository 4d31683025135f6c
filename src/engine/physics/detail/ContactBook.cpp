/*
 * Remembers the touching pairs between steps and turns their beginnings and ends into queued
 * reports. During a step Note marks the pairs that still touch, and CloseStep then ends the
 * unmarked ones, so it has to follow the step's last Note. Both put reports into a queue through
 * Queue, and no listener hears of them before Deliver or DeliverLast runs.
 */
#include "engine/physics/detail/ContactBook.h"

namespace engine::physics {
namespace {

bool Sleeps(const Proxy& proxy) {
    return proxy.body != nullptr && proxy.body->asleep;
}

// Wider than Sleeps: it also holds for colliders without a body and for bodies that are not
// simulated.
bool Rests(const Proxy& proxy) {
    return proxy.body == nullptr || proxy.body->asleep || !proxy.body->simulated;
}

std::vector<Ref<IContactListener>> ListenersOf(const Collider& collider) {
    auto listeners = collider.object.GetAll<IContactListener>();
    const Ref<RigidBody> body = collider.Body();
    // A body on the collider's own object is skipped, or its listeners would hear each report
    // twice.
    if (body && &body->object != &collider.object) {
        for (const auto& listener : body->object.GetAll<IContactListener>()) listeners.push_back(listener);
    }
    return listeners;
}

}  // namespace

void ContactBook::Note(Proxy& own, Proxy& other, const Touch& touch) {
    if (own.leaf == nullptr || other.leaf == nullptr) return;
    // The order of the two does not matter: ids 7 and 3 give the key (3, 7) either way round.
    const std::pair<uint32_t, uint32_t> key = std::minmax(own.id, other.id);
    const Pair pair{&own, &other, own.isTrigger || other.isTrigger};
    if (const auto known = _pairs.find(key); known != _pairs.end()) {
        // A contact that has changed its kind ends first, and begins anew in the next step.
        known->second.noted |= known->second.isTrigger == pair.isTrigger;
    } else if (touch.firm) {
        _pairs.emplace(key, pair);
        Queue(pair, true, touch);
    }
}

void ContactBook::CloseStep() {
    for (auto entry = _pairs.begin(); entry != _pairs.end();) {
        Pair& pair = entry->second;
        // A sleeping crate on a floor without a body keeps its contact though nobody notes it. If
        // an awake simulated body touches the crate, that pair must be noted in each step to last.
        const bool dormant =
            (Sleeps(*pair.first) && Rests(*pair.second)) || (Sleeps(*pair.second) && Rests(*pair.first));
        if (std::exchange(pair.noted, false) || dormant) {
            ++entry;
        } else {
            Queue(pair, false, {});
            entry = _pairs.erase(entry);
        }
    }
}

void ContactBook::EndAll(const Proxy& proxy) {
    // Queue lowers the count with each ended pair, so the search stops once the last one is found.
    for (auto entry = _pairs.begin(); proxy.contactCount > 0 && entry != _pairs.end();) {
        const bool involved = entry->second.first == &proxy || entry->second.second == &proxy;
        if (involved) Queue(entry->second, false, {});
        entry = involved ? _pairs.erase(entry) : std::next(entry);
    }
}

void ContactBook::Queue(const Pair& pair, bool begins, const Touch& touch) {
    // Each change makes two mirrored reports, one per side, with normal and impulse reversed in
    // the second. Reports of an end carry zeros for point, normal and impulse.
    for (Proxy* side : {pair.first, pair.second}) side->contactCount += begins ? 1 : -1;
    Collider& first = pair.first->collider;
    Collider& second = pair.second->collider;
    _reports.push_back({{second, first, touch.point, touch.normal, touch.impulse}, pair.isTrigger, begins});
    _reports.push_back({{first, second, touch.point, -touch.normal, -touch.impulse}, pair.isTrigger, begins});
}

void ContactBook::Deliver() {
    // A listener may cause more reports.
    while (!_reports.empty()) {
        // Copied and removed before the call, because a listener may change the queue.
        const Report report = _reports.front();
        _reports.pop_front();
        Deliver(report, Audience::Everyone);
    }
}

void ContactBook::DeliverLast(const Collider& collider) {
    const auto concerns = [&](const Report& report) {
        return report.collision.collider == &collider || report.collision.ownCollider == &collider;
    };
    std::vector<Report> last;
    std::ranges::copy_if(_reports, std::back_inserter(last), concerns);
    std::erase_if(_reports, concerns);
    for (const Report& report : last) Deliver(report, Audience::RunningOnly);
}

void ContactBook::Deliver(const Report& report, Audience audience) {
    const Collision& collision = report.collision;
    if (!collision.ownCollider) return;
    for (const Ref<IContactListener>& listener : ListenersOf(*collision.ownCollider)) {
        const Ref<Component> component = listener.As<Component>();
        // Checked again for each listener, since the one before may have destroyed this component
        // or the other collider.
        if (!component || !collision.collider) continue;
        if (audience == Audience::RunningOnly && !component->IsRunning()) continue;
        Guarded(component, [&] {
            Collider& other = *collision.collider;
            if (report.isTrigger)
                return report.begins ? listener->OnTriggerEnter(other) : listener->OnTriggerExit(other);
            report.begins ? listener->OnCollisionEnter(collision) : listener->OnCollisionExit(collision);
        });
    }
}

}  // namespace engine::physics
