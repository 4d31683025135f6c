/*
 * Shows one mini-game's configuration and opens its scene at a click. OnCreate connects the button
 * to Choose, which relies on the configuration that SetUp has kept.
 */
#include "Scripts/Logic/MiniGame/MiniGameSelectionItem.h"

#include "Scripts/Log/LogHelper.h"
#include "Scripts/Logic/MiniGame/MiniGameStatic.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/scene-loader/SceneLoader.h"

namespace Game {
namespace {

constexpr int kFewestOnline = 5;
constexpr int kMostOnline = 9;

}  // namespace

void MiniGameSelectionItem::OnCreate() {
    btnSelectionMiniGame->eventClick.Add(this, &MiniGameSelectionItem::Choose);
}

void MiniGameSelectionItem::SetUp(MiniGameRef config) {
    miniGameConfig = std::move(config);
    object.name = miniGameConfig->SceneName;
    txtTitle->text = miniGameConfig->Title;
    thumbnail->sprite = miniGameConfig->Thumbnail();
    // The number is drawn at random at set-up. The upper bound is exclusive, so the added one lets
    // 9 come up: labels run from 5K to 9K.
    txtOnline->text = std::to_string(Random::Range(kFewestOnline, kMostOnline + 1)) + "K Online";
    // For a playable game the badge and the button keep the state that the template gave them.
    if (miniGameConfig->IsComingSoon) {
        commingSoon->SetActive(true);
        btnSelectionMiniGame->interactable = false;
    }
}

void MiniGameSelectionItem::Choose() {
    const Ref<SceneLoader> loader = SceneLoader::SafeInstance();
    // The loader would drop the request, and the choice would then name another mini-game than the one that opens.
    if (loader->IsTransiting()) return;
    // Recorded before the load is requested, so that code in the new scene, such as ChosenMode,
    // finds this choice.
    MiniGameStatic::Current() = miniGameConfig;
    LogHelper::EnterMiniGame(*miniGameConfig);
    loader->Load(miniGameConfig->SceneName);
}

}  // namespace Game
