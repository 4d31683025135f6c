#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// A soft dark spot on whatever lies straight below its object, by which a player judges a landing. Put it at a
/// character's feet. The ground is looked for only when a frame is drawn.
class DropShadow final : public Drawable {
public:
    explicit DropShadow(float spotRadius = 0.55f) : radius(spotRadius) {}

    /// Only the object's own place: the spot is no part of its body.
    [[nodiscard]] Bounds WorldBounds() const override { return {transform.Position(), kZero}; }
    void Submit(DrawList& list) const override;

    float radius;
    float opacity = 0.45f;
    float maxDistance = 30;
    LayerMask ground{Layer::Default, Layer::Ground, Layer::Ladder, Layer::Wall};
};

}  // namespace engine
