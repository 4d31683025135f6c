#pragma once

#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics {

/// The running colliders by place. Only those whose transforms have reported a move are looked at again.
class ColliderIndex {
public:
    enum Kinds { kSolids = 1, kTriggers = 2, kBoth = 3 };
    static Kinds KindsFor(Triggers triggers) { return triggers == Triggers::Include ? kBoth : kSolids; }

    /// Has a running collider looked at before the next search; this is also how it joins.
    void MarkStale(Proxy& proxy);
    void Remove(Proxy& proxy);
    void Flush();

    /// The result holds until the next search.
    const std::vector<Proxy*>& Find(const Bounds& bounds, Kinds kinds);
    const std::vector<Proxy*>& FindAlong(const Ray& ray, float length, float radius, Kinds kinds);

    /// The colliders that were looked at since this was last called.
    std::vector<Proxy*> TakeChanged();

private:
    void Update(Proxy& proxy);
    BoundsTree& TreeOf(const Proxy& proxy) { return proxy.isTrigger ? _triggers : _solids; }

    BoundsTree _solids;
    BoundsTree _triggers;
    // Handles, because a collider may be destroyed while it waits here.
    std::vector<Ref<Collider>> _stale;
    std::vector<Ref<Collider>> _changed;
    std::vector<void*> _items;
    std::vector<Proxy*> _found;
};

}  // namespace engine::physics
