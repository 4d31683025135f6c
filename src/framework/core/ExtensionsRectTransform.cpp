#include "framework/core/ExtensionsRectTransform.h"

namespace Ostrel {

void SetWidth(RectTransform& rect, float width) {
    rect.SetSize({width, rect.Size().y});
}

void SetHeight(RectTransform& rect, float height) {
    rect.SetSize({rect.Size().x, height});
}

void SetAnchoredPositionX(RectTransform& rect, float x) {
    rect.anchoredPosition.x = x;
}

void SetAnchoredPositionY(RectTransform& rect, float y) {
    rect.anchoredPosition.y = y;
}

void TranslateX(RectTransform& rect, float x) {
    TranslateXY(rect, x, 0);
}

void TranslateY(RectTransform& rect, float y) {
    TranslateXY(rect, 0, y);
}

void TranslateXY(RectTransform& rect, float x, float y) {
    rect.anchoredPosition += Vec2(x, y);
}

void Fill(RectTransform& rect) {
    rect.anchorMin = Vec2(0);
    rect.anchorMax = Vec2(1);
    rect.pivot = Vec2(0.5f);
    rect.SetOffsets(Vec2(0), Vec2(0));
    rect.transform.SetLocalPosition(kZero).SetRotation(kNoRotation).SetLocalScale(kOne);
}

float GetPixelPerUnit(const RectTransform& rect) {
    return 1 / GetUnitPerPixel(rect);
}

float GetUnitPerPixel(const RectTransform& rect) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rect.ScreenCorners();
    return (topRight.x - bottomLeft.x) / rect.Size().x;
}

Vec3 ToWorldPosition(const RectTransform& rect, Ref<Camera> camera) {
    const Vec2 screenPoint = rect.LocalToScreen(Vec2(0));
    if (!camera) return {screenPoint, 0};
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vec3 normal = rect.transform.Forward();
    const float approach = Dot(ray.direction, normal);
    if (approach == 0) return rect.transform.Position();
    return ray.At(Dot(rect.transform.Position() - ray.origin, normal) / approach);
}

Vec2 GetUIPosition(const Transform& transform, Ref<Camera> camera) {
    return camera ? camera->WorldToScreenPoint(transform.Position()) : transform.Position();
}

void ScrollTo(ScrollView& scroll, const RectTransform& target, bool isVertical) {
    // Measured from the middle, because a scroll view's content has its pivot in a corner.
    const Rect content = scroll.content->LocalRect();
    const Vec2 offset = target.LocalPosition() - content.Center();
    const auto share = [](float length, float along) { return length > 0 ? 1 - (length / 2 - along) / length : 0; };
    scroll.SetNormalizedPosition(isVertical ? Vec2(0, share(content.height, offset.y))
                                            : Vec2(share(content.width, offset.x), 0));
}

}  // namespace Ostrel
