#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Slides `content`, a child anchored by its top-left corner, under a drag or the wheel. It coasts on after a flick
/// and springs back from beyond the ends, in real time.
class ScrollView final : public Widget, public DragHandler {
public:
    /// 0 shows the content's left or bottom end, 1 its right or top end.
    [[nodiscard]] Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Sets the content coasting, to come to rest about that far from where it is.
    void Glide(Vec2 distance);
    /// How far the content has come from showing its left or top end, in canvas units, its transform's offset
    /// included; from 0 to `Travel` with the sign dropped.
    [[nodiscard]] Vec2 Scrolled() const;
    /// The content's position at normalised (1, 0); at (0, 1) it is zero.
    [[nodiscard]] Vec2 Travel() const;

    bool OnCatch() override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

private:
    void OnUpdate() override;
    /// Where the content's transform puts it beyond its anchored position, as a tween that slides it in does.
    [[nodiscard]] Vec2 Shifted() const;
    [[nodiscard]] Vec2 Clamped(Vec2 position) const;
    [[nodiscard]] Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }

    Vec2 _velocity{0};
    Vec2 _draggedThisFrame{0};
    bool _dragging = false;
};

}  // namespace engine
