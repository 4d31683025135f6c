/*
 * Computes sizes, positions and screen coordinates from a `Placement` worked out anew on each
 * call; the setters solve backwards for the stored fields.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Placement.h"

namespace engine {

Rect RectTransform::LocalRect() const {
    return Placement::Of(object).rect;
}

void RectTransform::SetSize(Vec2 size) {
    const Vec2 parentSize = Placement::OfParent(object).rect.Size();
    // Only the part beyond the anchors' span is stored: in a parent 200 wide with anchors at 0 and
    // 1, a width of 150 gives -50.
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

Vec2 RectTransform::LocalPosition() const {
    return Placement{Placement::OfParent(object).rect}.Child(object).origin;
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    sizeDelta = offsetMax - offsetMin;
    // Offsets of 10 and -10 with the pivot at 0.5 give a size delta of -20 and a position of 10 -
    // 10 = 0.
    anchoredPosition = offsetMin + sizeDelta * pivot;
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    const Placement at = Placement::Of(object);
    const Vec2 low = at.rect.Min();
    const Vec2 high = at.rect.Max();
    return {at.ToScreen(low), at.ToScreen({low.x, high.y}), at.ToScreen(high), at.ToScreen({high.x, low.y})};
}

Rect RectTransform::ScreenRect() const {
    return Placement::Of(object).ScreenBox();
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    return Placement::Of(object).ToScreen(local);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    return Placement::Of(object).ToLocal(screen).value_or(Vec2(0));
}

}  // namespace engine
