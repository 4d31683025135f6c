#pragma once

#include <span>

#include "engine/render/Overlay.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Placement.h"

namespace engine {

/// What a graphic draws with, in its own units; the brush adds the placement, fade and clip of its ancestors.
class Brush {
public:
    /// A straight line, of which the side that `keep` points to is drawn.
    struct Cut {
        Vec2 point;
        Vec2 keep;
    };

    static void DrawAll(Overlay& overlay, std::span<const PlacedGraphic> graphics, float density);

    [[nodiscard]] const Rect& Area() const { return _placed.placement.rect; }
    /// The nearest point on a pixel's corner, where a picture stays sharp; unchanged while scaled or turned.
    [[nodiscard]] Vec2 Snapped(Vec2 point) const;

    void Fill(const Rect& area, Color color) { Quad(nullptr, area, {}, color); }
    void Stretch(const Sprite& sprite, const Rect& area, Color color) {
        Quad(sprite.texture, area, sprite.Uv(), color);
    }
    /// Stretches all but the sprite's border. `middle` tells that the rest is one colour, which is far cheaper to fill.
    void Slice(const Sprite& sprite, const Rect& area, float unitsPerPixel, Color color,
               std::optional<Color> middle = {});

    /// The pixels to a unit that pictures should be painted with.
    const float density;
    std::vector<Cut> cuts;

private:
    Brush(Overlay& overlay, const PlacedGraphic& placed, float pixelsPerUnit)
        : density(pixelsPerUnit), _overlay(overlay), _placed(placed) {}
    void Quad(const std::shared_ptr<const Texture>& texture, const Rect& area, const Rect& uv, Color color);

    Overlay& _overlay;
    const PlacedGraphic& _placed;
};

}  // namespace engine
