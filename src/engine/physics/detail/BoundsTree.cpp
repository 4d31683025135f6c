/*
 * Wraps Bullet's dynamic bounding-volume tree. `Insert` returns the leaf that the caller needs for
 * `Move` and `Remove`, and both searches share one walk that differs only in its test of a node's
 * volume.
 */
#include "engine/physics/detail/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/detail/BulletMath.h"

namespace engine::physics {
namespace {

/// Room around an item that has moved, so that its next moves need not touch the tree.
constexpr float kSlack = 0.3f;
constexpr int kLeastToBalance = 16;
constexpr int kBottomUpLeaves = 4;

btDbvtVolume Volume(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

template <class Reaches>
void Collect(const btDbvtNode* node, const Reaches& reaches, std::vector<void*>& found) {
    // Recurses into one child and loops on the other, which saves stack depth. The leaf test must
    // come before `childs` is read, because a leaf keeps its `data` in the same storage.
    for (; node != nullptr && reaches(node->volume); node = node->childs[1]) {
        if (node->isleaf()) return found.push_back(node->data);
        Collect(node->childs[0], reaches, found);
    }
}

}  // namespace

BoundsTree::BoundsTree() : _tree(std::make_unique<btDbvt>()) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf* BoundsTree::Insert(const Bounds& bounds, void* item) {
    ++_insertedSinceBalance;
    return _tree->insert(Volume(bounds), item);
}

void BoundsTree::Move(Leaf* leaf, const Bounds& bounds) {
    // A local copy, because Bullet widens the volume in place by the slack. It does so only when
    // the leaf's old volume no longer contains the new one.
    btDbvtVolume volume = Volume(bounds);
    _tree->update(leaf, volume, kSlack);
}

void BoundsTree::Remove(Leaf* leaf) {
    _tree->remove(leaf);
}

void BoundsTree::Balance() {
    // Waits for inserts worth half the leaves, but at least 16: a tree of 100 leaves is rebuilt
    // after 50, one of 10 after 16.
    if (_insertedSinceBalance < std::max(kLeastToBalance, _tree->m_leaves / 2)) return;
    _insertedSinceBalance = 0;
    _tree->optimizeTopDown(kBottomUpLeaves);
}

void BoundsTree::Find(const Bounds& bounds, std::vector<void*>& found) const {
    const btDbvtVolume volume = Volume(bounds);
    const auto reaches = [&](const btDbvtVolume& node) { return Intersect(node, volume); };
    Collect(_tree->m_root, reaches, found);
}

void BoundsTree::FindAlong(const Ray& ray, float length, Vec3 extents, std::vector<void*>& found) const {
    constexpr float kParallel = 1e-12f;
    Vec3 inverse;
    for (int axis = 0; axis < 3; ++axis) {
        // A large finite number stands in for infinity, which would give NaN when multiplied by an
        // offset of zero.
        inverse[axis] = 1 / (std::abs(ray.direction[axis]) < kParallel ? kParallel : ray.direction[axis]);
    }
    const auto reaches = [&](const btDbvtVolume& node) {
        // Growing the node by `extents` lets a thin ray stand for a moving box. Along x from 0, a
        // node from 4 to 6 with extents of 1 is entered at 3, so a length of 2 misses it.
        const Vec3 low = (FromBullet(node.Mins()) - extents - ray.origin) * inverse;
        const Vec3 high = (FromBullet(node.Maxs()) + extents - ray.origin) * inverse;
        const Vec3 enter = glm::min(low, high);
        const Vec3 leave = glm::max(low, high);
        return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, length});
    };
    Collect(_tree->m_root, reaches, found);
}

}  // namespace engine::physics
