#pragma once

#include <array>

#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Where an interface element lies within its parent's rectangle, in canvas units with y up. Nothing is cached, so the
/// fields may be written or tweened freely. The object's `Transform` applies on top: its local position is a further
/// offset, and its scale and rotation act about the pivot.
class RectTransform final : public Component {
public:
    /// The rectangle relative to the pivot, before scale and rotation.
    [[nodiscard]] Rect LocalRect() const;
    [[nodiscard]] Vec2 Size() const { return LocalRect().Size(); }
    /// Sets the size that results with the current anchors.
    void SetSize(Vec2 size);
    /// The pivot relative to the parent's pivot.
    [[nodiscard]] Vec2 LocalPosition() const;
    /// Places the bottom-left and top-right corners relative to their anchors.
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

    /// In pixels: bottom left, top left, top right, bottom right.
    [[nodiscard]] std::array<Vec2, 4> ScreenCorners() const;
    /// The box around `ScreenCorners`.
    [[nodiscard]] Rect ScreenRect() const;
    [[nodiscard]] Vec2 LocalToScreen(Vec2 local) const;
    /// Zero while the element is scaled to nothing.
    [[nodiscard]] Vec2 ScreenToLocal(Vec2 screen) const;

    /// Fractions of the parent's rectangle. Apart, they stretch the element with its parent.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// The pivot's offset from the anchors.
    Vec2 anchoredPosition{0};
    /// The size beyond the span of the anchors.
    Vec2 sizeDelta{100};
    /// Scales the picture about its middle and leaves the touch area alone.
    float drawScale = 1;
};

/// A component of an interface element. It gives its object a `RectTransform` if that has none.
class Widget : public Component {
public:
    RectTransform& rect = object.GetOrAdd<RectTransform>();
};

}  // namespace engine
