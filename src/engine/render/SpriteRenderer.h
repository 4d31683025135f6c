#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// An unlit sprite in its object's x-y plane, seen from both sides; it reads rightly when looking along +z.
class SpriteRenderer final : public Drawable {
public:
    explicit SpriteRenderer(std::shared_ptr<const Sprite> picture = {}) : sprite(std::move(picture)) {}

    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    std::shared_ptr<const Sprite> sprite;
    Color color;
    /// Faces the camera, whatever the object's rotation.
    bool billboard = false;
    bool additive = false;
};

}  // namespace engine
