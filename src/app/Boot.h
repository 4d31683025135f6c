#pragma once

#include <string_view>

namespace app {

/// Turns the running, empty app into the game and asks for its first scene: the splash, unless one is named. Throws
/// with a line for the user when the assets are missing or there is no such scene.
void Boot(std::string_view firstScene = {});

}  // namespace app
