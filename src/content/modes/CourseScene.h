#pragma once

#include "content/characters/Characters.h"
#include "content/course/CourseBuilder.h"
#include "content/screens/Hud.h"
#include "engine/ui/Widgets.h"

namespace Game {
class PopupTutorial;
}

// The parts from which the scenes of the running modes are put together.
namespace content {

/// "Courses/<name>.json": the resource of that path if there is one, else the file among the assets.
JsonAsset LoadCourse(std::string_view name);
/// Lays that course with its stage registry and skin pickups, and finishes it.
CourseBuilder LayCourse(std::string_view name, const Theme& theme);

struct PlayerWithHud {
    Game::Player& player;
    Game::Character& body;
    Hud hud;
};
/// The player with its camera and playing screen.
PlayerWithHud AddPlayerWithHud(const BodyOptions& body, const HudOptions& hud);

struct Tip {
    Icon icon;
    std::string text;
};
/// A closed popup that explains a mode in a few lines.
Game::PopupTutorial& AddTutorialPopup(SceneObject& parent, std::string title, const std::vector<Tip>& tips);

}  // namespace content
