#pragma once

#include <functional>
#include <string_view>

#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/UIProgressBar.h"
#include "content/screens/Popups.h"

namespace Game {
class PlayerGUIScale;
}  // namespace Game

namespace content {

/// A control that is not shown is still there, switched off.
struct HudOptions {
    /// Whose skins the skin popup lists.
    Game::MiniGameType type = Game::MiniGameType::EasyDadi;
    bool jump = true;
    bool attack = true;
    bool skill = false;
    bool holdGauge = false;
    bool skip = true;
    bool skins = true;
    bool testerPanel = true;
    Icon skillIcon = Icon::Wing;
    /// Runs on the joystick, on each shared popup's root and on every button, but not on the look area.
    std::function<void(SceneObject& element)> onEachControl;
};

struct Hud {
    Game::PlayerGUI& gui;
    Game::PlayerGUIScale& scale;
    /// For the mode's own widgets. Taken: the top corners (120 wide; the right one 260 down), the top middle (420 by
    /// 70), the bottom corners (330 by 330) and, by the banner, the bottom middle (420 by 50).
    SceneObject& safeArea;
    Game::UIProgressBar& progressBar;
    /// The parent for the mode's own popups: see `AddPopup`.
    SceneObject& popups;
};

/// The playing screen, as a canvas under `parent`, with the tester panel beside it. Call it while a scene or a template
/// is being built, and hand `gui` and `scale` to the `Player`. Keys: Space jumps, F attacks, E is the skill and Escape
/// opens the settings.
Hud AddHud(SceneObject& parent, const HudOptions& options);

/// Gives the scene being built its music ("Music/Frog") and asks for the banner.
void AddMusicAndBanner(std::string_view music);

/// A template in `Resources`: a pedestal with a locked skin of the scene's mode on it. Stand it on the ground; it is a
/// trigger 2.4 m across and blocks nobody.
inline constexpr const char* kSkinPickup = "Prefabs/SkinPickup";

}  // namespace content
