#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Canvas.h"

namespace engine {

/// Stands a world canvas's picture in the scene, facing the camera and hidden by whatever is in front of it.
class WorldCanvasRenderer final : public Drawable {
public:
    explicit WorldCanvasRenderer(Ref<Canvas> canvas) : _canvas(canvas) {}

    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    [[nodiscard]] float MetresPerUnit() const;

    Ref<Canvas> _canvas;
    /// Keeps the textures alive while the draw list points at them.
    mutable Overlay _picture;
};

}  // namespace engine
