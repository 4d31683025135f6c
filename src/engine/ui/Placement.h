#pragma once

#include <optional>
#include <vector>

#include "engine/math/Shapes.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

/// An element's rectangle about its pivot, and the way from there to the screen (on a world canvas, to its units).
struct Placement {
    /// Worked out from the canvas down; an element under none lies as if directly on the screen.
    static Placement Of(const SceneObject& element);
    static Placement OfParent(const SceneObject& element);
    /// `element` within this placement, which is its parent's.
    [[nodiscard]] Placement Child(const SceneObject& element) const;

    [[nodiscard]] Vec2 ToScreen(Vec2 local) const { return origin + basis * local; }
    /// None while scaled to nothing.
    [[nodiscard]] std::optional<Vec2> ToLocal(Vec2 screen) const;
    [[nodiscard]] Rect ScreenBox() const;

    Rect rect;
    glm::mat2 basis{1};
    Vec2 origin{0};
};

/// A running graphic, with all that its ancestors impose on it.
struct PlacedGraphic {
    [[nodiscard]] bool IsVisible() const;

    Graphic* graphic = nullptr;
    Placement placement;
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool greyed = false;
};

/// A picture shows each element's `drawScale`; touches ignore it.
enum class PlacedFor { Picture, Touch };

/// Appends the canvas's graphics in drawing order. The list is good until the scene next changes.
void PlaceGraphics(const Canvas& canvas, PlacedFor purpose, std::vector<PlacedGraphic>& list);

}  // namespace engine
