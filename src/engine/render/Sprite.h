#pragma once

#include <memory>

#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture. Shared as `std::shared_ptr<const Sprite>`.
struct Sprite {
    /// The margins that keep their size when the sprite is stretched in nine slices, in pixels.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    static Sprite Whole(std::shared_ptr<const Texture> texture) {
        const Rect rect = Rect::Between({0, 0}, Vec2(texture->Size()));
        return {std::move(texture), rect};
    }

    /// `rect` in texture coordinates.
    [[nodiscard]] Rect Uv() const {
        const Vec2 size = texture ? Vec2(texture->Size()) : Vec2(1);
        return Rect::Between(rect.Min() / size, rect.Max() / size);
    }
    /// In metres, about the pivot.
    [[nodiscard]] Bounds LocalBounds() const {
        const Vec2 size = rect.Size() / pixelsPerUnit;
        return {Vec3((Vec2(0.5f) - pivot) * size, 0), Vec3(size / 2.0f, 0)};
    }

    std::shared_ptr<const Texture> texture;
    /// In pixels from the texture's bottom left.
    Rect rect;
    /// As a fraction of `rect`.
    Vec2 pivot{0.5f, 0.5f};
    Border border;
    float pixelsPerUnit = 100;
};

}  // namespace engine
