#pragma once

#include <optional>

#include "content/Content.h"
#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace content {

/// A line of advice that stands in the course, at `localPosition` under `parent`. Whenever the player, a bot or
/// another sign would come between it and the camera, it rises above them, and it settles back once they have gone.
Label& AddHint(SceneObject& parent, Vec3 localPosition, std::string text, float height, Color color = kWhite);

/// The main camera's view; none without a camera.
std::optional<View> MainCameraView();
/// The screen rectangle, in pixels, that a box covers as seen from `view`; none when it is behind the eye.
std::optional<Rect> ScreenRectOf(const Bounds& bounds, const View& view);

}  // namespace content
