/*
 * Opens each popup by switching its object on, which makes a `BasePopup` show itself.
 */
#include "Scripts/Logic/UI/UiHomeManager.h"

#include "engine/ui/Button.h"

namespace Game {

void UiHomeManager::OnCreate() {
    btnSetting->eventClick.Add(this, [this] { settingPopup->object.SetActive(true); });
    btnPack->eventClick.Add(this, [this] { popupUnPack->object.SetActive(true); });
}

}  // namespace Game
