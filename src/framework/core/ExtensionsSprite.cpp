#include "framework/core/ExtensionsSprite.h"

#include <stdexcept>

namespace Ostrel {
namespace {

void ShiftByPivot(float pivot, bool flip, float& low, float& high) {
    const float shift = (flip ? pivot - 0.5f : 0.5f - pivot) * (high - low);
    low += shift;
    high += shift;
}

}  // namespace

float GetWidth(const Sprite& sprite) {
    return sprite.LocalBounds().Size().x;
}

float GetHeight(const Sprite& sprite) {
    return sprite.LocalBounds().Size().y;
}

float GetFixedHeight(const Sprite& sprite, float width) {
    return width / GetWidth(sprite) * GetHeight(sprite);
}

float GetFixedWidth(const Sprite& sprite, float height) {
    return height / GetHeight(sprite) * GetWidth(sprite);
}

Vec3 GetScale(const Sprite& sprite, Vec2 desireSize, bool preserveAspect) {
    const Vec2 ratio = desireSize / Vec2(sprite.LocalBounds().Size());
    return {preserveAspect ? Vec2(std::max(ratio.x, ratio.y)) : ratio, 1};
}

Vec3 GetScale(const Sprite& sprite, float desireWidth, float desireHeight, bool preserveAspect) {
    return GetScale(sprite, Vec2(desireWidth, desireHeight), preserveAspect);
}

void GetUVs(const std::shared_ptr<const Sprite>& sprite, Vec2& uv0, Vec2& uvSize) {
    if (!sprite) throw std::invalid_argument("sprite is null");
    uv0 = sprite->Uv().Min();
    uvSize = sprite->Uv().Size();
}

void GetUVs(const Sprite& sprite, float& uvLeft, float& uvTop, float& uvRight, float& uvBottom, bool flipX,
            bool flipY) {
    const Rect uv = sprite.texture ? sprite.Uv() : Rect();
    uvLeft = uv.x;
    uvTop = uv.Max().y;
    uvRight = uv.Max().x;
    uvBottom = uv.y;
    if (flipX) std::swap(uvLeft, uvRight);
    if (flipY) std::swap(uvTop, uvBottom);
}

void GetUVs(const Sprite& sprite, Vec2& uv0, Vec2& uv1, Vec2& uv2, Vec2& uv3) {
    GetUVs(sprite, uv0.x, uv3.y, uv3.x, uv0.y);
    uv1 = {uv0.x, uv3.y};
    uv2 = {uv3.x, uv0.y};
}

Vec2 NormalizedPivot(const Sprite& sprite) {
    return sprite.pivot;
}

void FixPosByPivot(const Sprite& sprite, float& left, float& top, float& right, float& bottom, bool flipX, bool flipY) {
    ShiftByPivot(sprite.pivot.x, flipX, left, right);
    ShiftByPivot(sprite.pivot.y, flipY, bottom, top);
}

}  // namespace Ostrel
