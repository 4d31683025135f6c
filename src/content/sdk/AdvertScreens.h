#pragma once

#include "content/Content.h"

namespace engine {
class SceneObject;
}

namespace content {

// The looks of the house adverts. Each follows the component that the ad service adds to `root`.
void FillFullScreenAdvert(SceneObject& root);
void FillBanner(SceneObject& root);
void FillRectangle(SceneObject& root);

}  // namespace content
