/*
 * Keeps the running colliders in two bounds trees, solids apart from triggers, and answers box and
 * ray searches from them. MarkStale only queues a collider; Flush then refreshes its geometry, its
 * leaf and its body. Both searches and TakeChanged flush first, so they see the queued moves.
 * Refreshed colliders wait in a second queue until TakeChanged hands them out. The two searches
 * share their buffers, so either one overwrites the other's result.
 */
#include "engine/physics/detail/ColliderIndex.h"

#include "engine/physics/detail/Simulation.h"

namespace engine::physics {
namespace {

void SetBody(Proxy& proxy, BodyState* body) {
    if (proxy.body == body) return;
    Dynamics& dynamics = Global<Simulation>().dynamics;
    // Drops the solid of the old owner; the second call below drops that of the new one, because
    // the set of colliders changes for both.
    dynamics.Forget(proxy);
    if (proxy.body != nullptr) std::erase(proxy.body->colliders, &proxy);
    proxy.body = body;
    if (body != nullptr) body->colliders.push_back(&proxy);
    dynamics.Forget(proxy);
}

bool IsFinite(const Bounds& bounds) {
    return std::isfinite(SqrLength(bounds.center) + SqrLength(bounds.extents));
}

}  // namespace

void ColliderIndex::MarkStale(Proxy& proxy) {
    if (proxy.collider.IsRunning() && !std::exchange(proxy.stale, true)) _stale.emplace_back(proxy.collider);
}

void ColliderIndex::Remove(Proxy& proxy) {
    // TreeOf goes by `isTrigger`, which must still name the tree that holds the leaf.
    if (proxy.leaf != nullptr) TreeOf(proxy).Remove(std::exchange(proxy.leaf, nullptr));
    // SetBody returns at once for a collider without a body, so the collider's own solid has to be
    // dropped here.
    Global<Simulation>().dynamics.Forget(proxy);
    SetBody(proxy, nullptr);
    // Empty differs even from a null parent, so the next Update looks for the body again.
    proxy.boundUnder.reset();
}

void ColliderIndex::Flush() {
    if (_stale.empty()) return;
    for (const Ref<Collider>& collider : _stale) {
        if (!collider) continue;
        collider->GetProxy().stale = false;
        if (collider->IsRunning()) Update(collider->GetProxy());
    }
    _stale.clear();
    _solids.Balance();
    _triggers.Balance();
}

void ColliderIndex::Update(Proxy& proxy) {
    const Collider& collider = proxy.collider;
    proxy.geometry = collider.WorldGeometry();
    proxy.bounds = proxy.geometry.WorldBounds();
    // One pose that is not a number would spoil every box above it in the tree.
    if (!IsFinite(proxy.bounds)) return Remove(proxy);

    // The leaf must leave its old tree before the flag changes; the insertion below then picks the
    // other tree.
    if (proxy.leaf != nullptr && proxy.isTrigger != collider.isTrigger) Remove(proxy);
    proxy.isTrigger = collider.isTrigger;
    if (proxy.leaf != nullptr) {
        TreeOf(proxy).Move(proxy.leaf, proxy.bounds);
    } else {
        proxy.leaf = TreeOf(proxy).Insert(proxy.bounds, &proxy);
        proxy.stepPose = proxy.geometry.pose;
    }
    const SceneObject* parent = collider.object.Parent().Get();
    if (proxy.boundUnder != parent) {
        proxy.boundUnder = parent;
        SetBody(proxy, BodyState::Above(collider.object));
    }
    if (!std::exchange(proxy.awaitsSampling, true)) _changed.emplace_back(proxy.collider);
}

const std::vector<Proxy*>& ColliderIndex::Find(const Bounds& bounds, Kinds kinds) {
    Flush();
    _items.clear();
    if ((kinds & kSolids) != 0) _solids.Find(bounds, _items);
    if ((kinds & kTriggers) != 0) _triggers.Find(bounds, _items);
    _found.clear();
    for (void* item : _items) {
        auto* proxy = static_cast<Proxy*>(item);
        if (proxy->bounds.Intersects(bounds)) _found.push_back(proxy);
    }
    return _found;
}

const std::vector<Proxy*>& ColliderIndex::FindAlong(const Ray& ray, float length, float radius, Kinds kinds) {
    Flush();
    _items.clear();
    if ((kinds & kSolids) != 0) _solids.FindAlong(ray, length, Vec3(radius), _items);
    if ((kinds & kTriggers) != 0) _triggers.FindAlong(ray, length, Vec3(radius), _items);
    _found.clear();
    for (void* item : _items) _found.push_back(static_cast<Proxy*>(item));
    return _found;
}

std::vector<Proxy*> ColliderIndex::TakeChanged() {
    Flush();
    std::vector<Proxy*> changed;
    changed.reserve(_changed.size());
    for (const Ref<Collider>& collider : _changed) {
        if (!collider) continue;
        Proxy& proxy = collider->GetProxy();
        proxy.awaitsSampling = false;
        // A collider that has lost its leaf since it was queued is left out.
        if (proxy.leaf != nullptr) changed.push_back(&proxy);
    }
    _changed.clear();
    return changed;
}

}  // namespace engine::physics
