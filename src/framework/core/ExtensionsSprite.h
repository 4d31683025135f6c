#pragma once

#include "engine/render/Sprite.h"
#include "framework/core/Framework.h"

// Measures of a sprite. Sizes are those of its local bounds, in metres.
namespace Ostrel {

float GetWidth(const Sprite& sprite);
float GetHeight(const Sprite& sprite);
/// The other side of a picture of this shape.
float GetFixedHeight(const Sprite& sprite, float width);
float GetFixedWidth(const Sprite& sprite, float height);

/// The scale that gives the sprite that size; with `preserveAspect`, the even scale at which it covers that size.
Vec3 GetScale(const Sprite& sprite, Vec2 desireSize, bool preserveAspect = false);
Vec3 GetScale(const Sprite& sprite, float desireWidth, float desireHeight, bool preserveAspect = false);

/// The bottom-left texture coordinate and the size. Throws `std::invalid_argument` for no sprite.
void GetUVs(const std::shared_ptr<const Sprite>& sprite, Vec2& uv0, Vec2& uvSize);
/// The edges; all 0 for a sprite without a texture.
void GetUVs(const Sprite& sprite, float& uvLeft, float& uvTop, float& uvRight, float& uvBottom, bool flipX = false,
            bool flipY = false);
/// The corners: bottom left, top left, bottom right, top right.
void GetUVs(const Sprite& sprite, Vec2& uv0, Vec2& uv1, Vec2& uv2, Vec2& uv3);

Vec2 NormalizedPivot(const Sprite& sprite);
/// Shifts the edges of a quad so that the sprite's pivot lands where the quad's middle was.
void FixPosByPivot(const Sprite& sprite, float& left, float& top, float& right, float& bottom, bool flipX = false,
                   bool flipY = false);

}  // namespace Ostrel
