#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/Framework.h"

// Operations on interface elements. An element's "world" is the screen, in pixels.
namespace Ostrel {

void SetWidth(RectTransform& rect, float width);
void SetHeight(RectTransform& rect, float height);
void SetAnchoredPositionX(RectTransform& rect, float x);
void SetAnchoredPositionY(RectTransform& rect, float y);
void TranslateX(RectTransform& rect, float x);
void TranslateY(RectTransform& rect, float y);
void TranslateXY(RectTransform& rect, float x, float y);
/// Makes the element cover its parent.
void Fill(RectTransform& rect);

/// The element's own width over its width on the screen, and the inverse.
float GetPixelPerUnit(const RectTransform& rect);
float GetUnitPerPixel(const RectTransform& rect);

/// The point of the scene behind the element's pivot, in the plane of the element's transform. Without a camera, the
/// pivot's place on the screen.
Vec3 ToWorldPosition(const RectTransform& rect, Ref<Camera> camera = {});
/// Where the camera sees the transform. Without a camera its position is taken to be a screen point already.
Vec2 GetUIPosition(const Transform& transform, Ref<Camera> camera = {});

/// Scrolls by where `target`, a child of the content, lies relative to the content's middle.
void ScrollTo(ScrollView& scroll, const RectTransform& target, bool isVertical = true);

}  // namespace Ostrel
