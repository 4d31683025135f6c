#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/BoundsBuilder.h"

namespace engine {

/// A box and what it holds in a tree of boxes kept in the order of a walk through it: its items when it is a leaf,
/// else the boxes that follow it, up to `next`.
struct BoxNode {
    Bounds box;
    uint32_t first = 0, count = 0;
    /// The node after this one's subtree.
    uint32_t next = 0;
};

/// Sorts `items` into a tree of boxes in `nodes`, halving each box across the widest spread of its items' centres
/// until no more than `leafSize` are left. `boxOf(item)` is the item's box.
template <class Item, class BoxOf>
void BuildBoxTree(std::vector<Item>& items, std::vector<BoxNode>& nodes, uint32_t leafSize, BoxOf boxOf) {
    const auto build = [&](const auto& self, uint32_t first, uint32_t count) -> void {
        const auto index = static_cast<uint32_t>(nodes.size());
        nodes.emplace_back();
        const std::span<Item> part(items.data() + first, count);
        if (count > leafSize) {
            BoundsBuilder centres;
            for (const Item& item : part) centres.Add(boxOf(item).center);
            const Vec3 spread = centres.ResultOr(kZero).Size();
            const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
            const uint32_t half = count / 2;
            std::nth_element(part.begin(), part.begin() + half, part.end(), [&](const Item& l, const Item& r) {
                return boxOf(l).center[axis] < boxOf(r).center[axis];
            });
            self(self, first, half);
            const auto second = static_cast<uint32_t>(nodes.size());
            self(self, first + half, count - half);
            // A box round its two halves' boxes.
            Bounds box = nodes[index + 1].box;
            box.Enclose(nodes[second].box);
            nodes[index].box = box;
        } else {
            BoundsBuilder box;
            for (const Item& item : part) box.Add(boxOf(item));
            nodes[index].box = box.ResultOr(kZero);
            nodes[index].first = first;
            nodes[index].count = count;
        }
        nodes[index].next = static_cast<uint32_t>(nodes.size());
    };
    if (!items.empty()) build(build, 0, static_cast<uint32_t>(items.size()));
}

/// Walks down the branches whose boxes `reaches` holds for, and calls `visit` with the index of each item of the
/// leaves that it reaches.
template <class Reaches, class Visit>
void WalkBoxTree(std::span<const BoxNode> nodes, Reaches reaches, Visit visit) {
    for (uint32_t node = 0; node < nodes.size();) {
        const BoxNode& here = nodes[node];
        if (!reaches(here.box)) {
            node = here.next;
            continue;
        }
        for (uint32_t i = here.first; i < here.first + here.count; ++i) visit(i);
        ++node;
    }
}

}  // namespace engine
