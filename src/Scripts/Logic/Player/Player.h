#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/SceneSingleton.h"
#include "Scripts/Logic/Skin/SkinConfig.h"

namespace Game {

class CameraManager;
class Character;
class PlayerControl;
class PlayerGUI;
class PlayerGUIScale;

/// Ties the character that is being played to its camera, screen and controls. Posts `Event_Player_Die` when the
/// character that it held at its start dies, or another body that it has been told of.
class Player final : public SceneSingleton<Player> {
public:
    /// The live player's screen; none in a scene without a player.
    static Ref<PlayerGUI> Gui();
    /// Puts the skin on the character, or on both bodies in the deer course.
    void Dress(const SkinRef& skin) const;
    /// Posts `Event_Player_Die` for that body's deaths too. Asking again changes nothing.
    void AnnounceDeathOf(Character& body);

    Ref<Character> character;
    Ref<CameraManager> cameraManager;
    Ref<PlayerGUI> gui;
    Ref<PlayerGUIScale> guiScale;
    Ref<PlayerControl> control;

private:
    void OnStart() override;
};

}  // namespace Game
