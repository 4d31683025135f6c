/*
 * Lays the active children out as a block of equal cells. ContentSize measures the block, and
 * CellOf places a child in it by the number of active siblings before it, counting rows down from
 * the top because y points up.
 */
#include "engine/ui/GridLayout.h"

namespace engine {

int GridLayout::CountBefore(const SceneObject* child) const {
    int count = 0;
    for (size_t i = 0; i < object.ChildCount() && &object.Child(i) != child; ++i) count += object.Child(i).ActiveSelf();
    return count;
}

Vec2 GridLayout::ContentSize() const {
    const int count = CountBefore(nullptr);
    if (count == 0) return Vec2(2 * padding);
    // Seven children in three columns give across 3 and (7 + 3 - 1) / 3 = 3 rows. At the default
    // cell and spacing the width is 3 * 116 - 16 = 332, since the last cell has no gap after it.
    const int across = columns > kOneRow ? std::min(columns, count) : count;
    return Vec2(across, (count + across - 1) / across) * (cellSize + spacing) - spacing + 2 * padding;
}

Rect GridLayout::CellOf(const SceneObject& child, const Rect& area) const {
    const int index = CountBefore(&child);
    const Vec2 step =
        (cellSize + spacing) * (columns > kOneRow ? Vec2(index % columns, index / columns) : Vec2(index, 0));
    const Vec2 size = ContentSize();
    const Vec2 low = area.Min() + (area.Size() - size) * alignment;
    return {low.x + padding + step.x, low.y + size.y - padding - step.y - cellSize.y, cellSize.x, cellSize.y};
}

}  // namespace engine
