#include "content/Content.h"

#include "engine/scene/Scenes.h"

namespace content {
namespace {

void RegisterResources() {}

/// The order gives the build indices: the splash scene is 0 and the home scene 1.
void RegisterScenes() {
    Scenes::Register("Splash", [] {});
    Scenes::Register("Home", [] {});
}

}  // namespace

void Register() {
    RegisterResources();
    RegisterScenes();
}

}  // namespace content
