#pragma once

#include <optional>
#include <span>

#include "engine/render/Drawable.h"
#include "engine/render/Overlay.h"
#include "engine/render/View.h"
#include "engine/ui/Canvas.h"

namespace engine {

/// Stands a world canvas's picture in the scene, facing the camera and drawn over the rest of the world. On the
/// screen it stays whole within the picture and keeps out of the way of the interface (`Interface::Cover`) and of the
/// world texts nearer the camera, moving across the view by a little; where a little is not enough, as for a label
/// whose fish swims behind a card or behind a nearer fish's label, it is not drawn.
class WorldCanvasRenderer final : public Drawable {
public:
    explicit WorldCanvasRenderer(Ref<Canvas> canvas) : _canvas(canvas) {}

    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    /// Where its texts and their plates stand on the screen, in pixels, when it is seen from `view` and `shift` metres
    /// away from its place, whatever its canvas's `rise`; none when it would not be drawn there.
    [[nodiscard]] std::optional<Rect> ScreenRect(const View& view, Vec3 shift = kZero) const;
    /// Where its texts are drawn in the picture seen from `view`: risen by its canvas's `rise` and out of the way of
    /// the interface and of nearer world texts; none when they are not drawn.
    [[nodiscard]] std::optional<Rect> DrawnRect(const View& view) const;

private:
    struct Placing {
        float metresPerScreenUnit;
        /// Screen units to one of the canvas's.
        float size;
        float fade;
    };
    struct Spot {
        /// From the eye.
        Vec3 offset;
        Placing placing;
        Rect rect;
    };
    struct Layout;
    [[nodiscard]] std::optional<Placing> PlaceFor(const View& view, Vec3 offset) const;
    [[nodiscard]] Rect RectAt(const View& view, Vec3 position, const Placing& placing) const;
    /// What its picture covers when drawn at that density, in canvas units from its place; worked out once a frame.
    [[nodiscard]] Rect PictureBounds(float density) const;
    /// Out of the way of the interface and of the world texts nearer `view`, laid out once for each picture.
    [[nodiscard]] std::optional<Spot> SpotFor(const View& view) const;
    /// Out of the way of `taken`.
    [[nodiscard]] std::optional<Spot> SpotAmong(const View& view, Vec3 position, std::span<const Rect> taken) const;
    [[nodiscard]] float MetresPerUnit() const;

    Ref<Canvas> _canvas;
    /// Keeps the textures alive while the draw list points at them.
    mutable Overlay _picture;
    mutable uint64_t _boundsFrame = ~uint64_t{0};
    mutable float _boundsDensity = 0;
    mutable Rect _bounds;
};

}  // namespace engine
