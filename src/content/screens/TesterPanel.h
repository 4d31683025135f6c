#pragma once

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace Game {
class PlayerGUI;
}

namespace content {

/// The testers' panel, closed, and the invisible button to the right of the settings that opens it, as a canvas under
/// `parent`. It gives `gui` its teleport buttons.
void AddTesterPanel(SceneObject& parent, Game::PlayerGUI& gui, int sortOrder);

}  // namespace content
