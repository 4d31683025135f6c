#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// Puts the children that are switched on into equal cells, left to right and then downwards, whatever their own
/// anchors and sizes. One column makes a list, and `kOneRow` a row.
class GridLayout final : public Widget {
public:
    static constexpr int kOneRow = 0;

    /// The room that the cells and the padding take up.
    [[nodiscard]] Vec2 ContentSize() const;
    /// The cell of `child` when this element's rectangle is `area`.
    [[nodiscard]] Rect CellOf(const SceneObject& child, const Rect& area) const;

    Vec2 cellSize{100};
    Vec2 spacing{16};
    int columns = kOneRow;
    float padding = 0;
    /// Where the cells sit in a larger rectangle: (0, 1) is the top left.
    Vec2 alignment{0.5f};
    /// Makes this element at least as large as its cells need, as a scroll view's content should be.
    bool growToFit = false;

private:
    [[nodiscard]] int CountBefore(const SceneObject* child) const;
};

}  // namespace engine
