#pragma once

#include <deque>
#include <map>

#include "engine/physics/Contact.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics {

/// Knows which pairs of colliders touch, and turns the changes from step to step into reports.
class ContactBook {
public:
    /// As the first of the two colliders sees it.
    struct Touch {
        Vec3 point = kZero;
        Vec3 normal = kZero;
        Vec3 impulse = kZero;
        /// False for a near miss, which keeps a contact going but does not begin one.
        bool firm = true;
    };

    void Note(Proxy& own, Proxy& other, const Touch& touch);
    /// Ends the contacts that were not noted in this step, except those of sleeping bodies.
    void CloseStep();
    void EndAll(const Proxy& proxy);

    /// Hands out the waiting reports.
    void Deliver();
    /// Hands out those about a collider that is being destroyed, while the other side can still look at it. Listeners
    /// that have stopped running are left out: they may be ending with it.
    void DeliverLast(const Collider& collider);

private:
    enum class Audience { Everyone, RunningOnly };
    struct Pair {
        Proxy* first;
        Proxy* second;
        bool isTrigger;
        bool noted = true;
    };
    struct Report {
        Collision collision;
        bool isTrigger;
        bool begins;
    };

    void Queue(const Pair& pair, bool begins, const Touch& touch);
    static void Deliver(const Report& report, Audience audience);

    /// Keyed by the colliders' ids, so that reports come in the same order in every run.
    std::map<std::pair<uint32_t, uint32_t>, Pair> _pairs;
    std::deque<Report> _reports;
};

}  // namespace engine::physics
