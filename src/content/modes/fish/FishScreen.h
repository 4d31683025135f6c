#pragma once

#include "Scripts/Logic/UI/FishGrow/UiFish.h"
#include "content/screens/Hud.h"

namespace content::fish {

struct Screen {
    Game::PlayerGUI& gui;
    Game::UiFish& fish;
};

/// The playing screen with the fish mode's own widgets and its seven popups.
Screen AddFishScreen(SceneObject& parent);

}  // namespace content::fish
