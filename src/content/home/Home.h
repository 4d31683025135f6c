#pragma once

#include "content/Content.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace content {

void BuildHomeScene();
/// The islands and the cast behind the home screen, with their camera and light.
void AddHomeBackdrop(SceneObject& root);
/// Registers the sprites that the mini-game configurations name.
void RegisterMiniGameThumbnails();

}  // namespace content
