#pragma once

#include <memory>
#include <vector>

#include "engine/math/Shapes.h"

struct btDbvt;
struct btDbvtNode;

namespace engine::physics {

/// Finds items by where they are. A search may also return items that are only near.
class BoundsTree {
public:
    using Leaf = btDbvtNode;

    BoundsTree();
    ~BoundsTree();

    Leaf* Insert(const Bounds& bounds, void* item);
    void Move(Leaf* leaf, const Bounds& bounds);
    void Remove(Leaf* leaf);
    /// Rebuilds the tree when much has been inserted: items that come in a row would otherwise make it a list.
    void Balance();

    /// Both append to `found`.
    void Find(const Bounds& bounds, std::vector<void*>& found) const;
    void FindAlong(const Ray& ray, float length, Vec3 extents, std::vector<void*>& found) const;

private:
    std::unique_ptr<btDbvt> _tree;
    int _insertedSinceBalance = 0;
};

}  // namespace engine::physics
