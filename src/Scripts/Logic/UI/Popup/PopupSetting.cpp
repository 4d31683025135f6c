/*
 * Wires the home button to a static `GoHome`, which can therefore run without a popup.
 */
#include "Scripts/Logic/UI/Popup/PopupSetting.h"

#include "Scripts/Data/StoredValue.h"
#include "ZorvikSdk/ZorvikSdk.h"
#include "engine/ui/Button.h"
#include "framework/scene-loader/SceneLoader.h"

namespace Game {
namespace {

constexpr StoredInt kHasGoneHome{"MINIGAME_BACKHOME", 0};

}  // namespace

void PopupSetting::GoHome() {
    if (kHasGoneHome.Get() == 0) {
        // Stored before the rating is asked for, so later trips home skip it.
        kHasGoneHome.Set(1);
        Zorvik::ZorvikSdk::ShowRating();
    }
    if (const Ref<SceneLoader> loader = SceneLoader::Instance()) loader->Load("Home");
}

void PopupSetting::OnCreate() {
    BasePopup::OnCreate();
    btnHome->eventClick.Add(this, GoHome);
}

}  // namespace Game
