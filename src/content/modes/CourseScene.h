#pragma once

#include "content/characters/Characters.h"
#include "content/course/CourseBuilder.h"
#include "content/screens/GoBack.h"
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
PlayerWithHud AddPlayerWithHud(const BodyOptions& body, const HudOptions& options);

/// The screen of a mode, which shows its progress on the playing screen's bar.
template <class Screen>
Screen& AddProgressScreen(const Hud& hud) {
    auto& screen = hud.safeArea.Add<Screen>();
    screen.uiProgressBar = hud.progressBar;
    return screen;
}

/// The same for a mode that offers the way back after a fall.
template <class Screen>
Screen& AddGoBackScreen(const Hud& hud) {
    auto& screen = AddProgressScreen<Screen>(hud);
    screen.popupGoBack = AddGoBackPopup(hud);
    screen.txtGoBack = AddGoBackCountdown(hud);
    return screen;
}

/// Points given in the space of a place.
struct FlightLeg {
    Vec3 origin = kZero;
    Quat rotation = kNoRotation;
    std::span<const Vec3> points;
};
/// The camera's flight at a mode's first start.
void AddFirstFlight(std::initializer_list<FlightLeg> legs);

struct Tip {
    Icon icon;
    std::string text;
};
/// A closed popup that explains a mode in a few lines.
Game::PopupTutorial& AddTutorialPopup(SceneObject& parent, std::string title, const std::vector<Tip>& tips);

}  // namespace content
