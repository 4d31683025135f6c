/*
 * Dresses a display model in a random skin that is still locked and drives the skin popup as the
 * player comes and goes. OnStart draws the skin from the active mode's stock, and the two trigger
 * callbacks show or hide the popup of the character's GUI. With nothing left to offer, the object
 * switches itself off.
 */
#include "Scripts/Item/ItemSkin.h"

#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/MiniGame/Mode.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/Skin/PopupSkinItem.h"
#include "framework/core/ExtensionsList.h"

namespace Game {
namespace {

struct Stock {
    SkinList skins;
    // Position in listModel, whose order must therefore stay spider, goose, frog, deer.
    size_t model = 0;
};

Stock StockOf(Mode mode) {
    const FactoryCharacterSkin& all = FactoryCharacterSkin::Asset();
    switch (mode) {
        case Mode::Zadera: return {all.SkinZaderaConfigs, 0};
        case Mode::Goosed: return {all.SkinGoosedConfigs, 1};
        case Mode::GoosedTower: return {all.SkinGoosedTowerConfigs, 1};
        case Mode::FrogJump:
        // Monkey shares the frog's skins and model.
        case Mode::Monkey: return {all.SkinFrogConfigs, 2};
        case Mode::Deer: return {all.SkinDeeerDadiConfigs, 3};
        default: return {};
    }
}

// Null for bots and while there is no GUI, so a bot walking past neither opens nor closes the
// player's popup.
Ref<PopupSkinItem> PopupOf(const Character& character) {
    const Ref<PlayerGUI> gui = character.isPlayer ? Player::Gui() : nullptr;
    return gui ? gui->popupSkinItem : nullptr;
}

}  // namespace

void ItemSkin::OnStart() {
    Stock stock = StockOf(ActiveMode());
    // Works on the copy in stock; the asset's own list keeps its skins.
    std::erase_if(stock.skins, [](const SkinRef& skin) { return skin->HasUnlockFlag(); });
    if (stock.skins.empty()) {
        object.SetActive(false);
        return;
    }
    _skinConfig = GetRandom(stock.skins);
    // Throws when listModel is too short for the mode, for instance with three models in the deer
    // course.
    CharacterSkin& model = *listModel.at(stock.model);
    model.ChangeSkin(_skinConfig);
    model.object.SetActive(true);
}

void ItemSkin::OnTriggerEnterCallback(Character& character) {
    if (const auto popup = PopupOf(character); popup && _skinConfig) popup->SetUp(_skinConfig);
}

void ItemSkin::OnTriggerExitCallback(Character& character) {
    if (const auto popup = PopupOf(character)) popup->Hide();
}

}  // namespace Game
