#pragma once

#include "Scripts/Logic/MiniGame/MiniGameType.h"
#include "Scripts/Logic/UI/Popup/BasePopup.h"
#include "content/Content.h"
#include "engine/ui/Widgets.h"

namespace Game {
class PopupSetting;
class PopupSkin;
class PopupSkinItem;
class PopupSkipStage;
class PopupUnPack;
}  // namespace Game

namespace content {

struct PopupStyle {
    std::string title;
    /// Up to 900 by 560 stays clear of the screen's edges and of the banner.
    Vec2 size{560, 420};
    Color ribbon = palette::kBlue;
};

/// Draws the dimmer, panel, ribbon and close button on the popup's object, wires them and leaves the popup closed.
void FramePopup(Game::BasePopup& popup, const PopupStyle& style);

/// A closed popup of class `T` under `parent`, named after the field that will hold it. Put what it says under
/// `content->object`, whose top 44 units lie behind the ribbon.
template <std::derived_from<Game::BasePopup> T>
T& AddPopup(SceneObject& parent, std::string name, const PopupStyle& style) {
    SceneObject& root = ui::AddGroup(parent, std::move(name));
    root.SetActive(false);
    T& popup = root.Add<T>();
    FramePopup(popup, style);
    return popup;
}

/// The green button of an offer that costs an advert. It bears the advert mark, and its caption says what the player
/// gets: never "Free", since the price is the advert.
Button& AddAdvertButton(SceneObject& parent, std::string name, const ui::Place& place, std::string caption);
/// A slowly turning sunburst, to stand behind a prize.
Image& AddSunburst(SceneObject& parent, const ui::Place& place, Color color = palette::kYellow);

// The popups that the home screen and the modes share.
Game::PopupSetting& AddSettingsPopup(SceneObject& parent, std::string name, bool leadsHome);
Game::PopupUnPack& AddPackPopup(SceneObject& parent);
Game::PopupSkipStage& AddSkipStagePopup(SceneObject& parent);
Game::PopupSkin& AddSkinPopup(SceneObject& parent, Game::MiniGameType type);
Game::PopupSkinItem& AddSkinItemPopup(SceneObject& parent);

}  // namespace content
