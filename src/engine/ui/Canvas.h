#pragma once

#include <functional>

#include "engine/ui/RectTransform.h"

namespace engine {

class View;

/// The root of a tree of interface elements. Children are drawn over their parents and later siblings over earlier
/// ones. A canvas within another is a root of its own.
class Canvas final : public Widget {
public:
    enum class Space {
        Screen,  ///< covers the screen, scaled so that it is at least `kReferenceSize` both ways
        World,   ///< stands at its transform facing the camera, and takes no touches
    };
    static constexpr Vec2 kReferenceSize{1280, 720};

    explicit Canvas(int order = 0) : sortOrder(order) {}

    /// Pixels to a unit of a screen canvas.
    static float ScreenScale();

    /// Higher is drawn later and touched first; among equals, the one enabled last.
    int sortOrder;
    Space space = Space::Screen;
    /// The size of a unit of a world canvas. Near and far it is adjusted, so that words neither loom nor dwindle.
    float metresPerUnit = 0.01f;
    /// A world canvas fades out towards this distance from the camera.
    float visibleDistance = 45;
    /// It also fades out as the camera comes this close, before it would cover the action.
    float nearestDistance = 4.5f;
    /// For a world canvas: how many metres above its place it is drawn, asked with the view of each picture.
    std::function<float(const View&)> rise;
    /// How far a world canvas may move across the screen to keep out of the interface's way, in heights of its texts
    /// (sideways, their width if that is more). Where that is not enough it is not drawn.
    float farthestMove = 3;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

/// Fades or disables its object and everything below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// When false, the widgets within still stop touches but do not react.
    bool interactable = true;
    /// When false, touches pass through.
    bool blocksRaycasts = true;
};

/// Clips the picture and the touches of everything below it to its own upright box.
class RectMask final : public Widget {};

}  // namespace engine
