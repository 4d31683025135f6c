/*
 * Mirrors presses on checked elements into the manager's `isPointerUi`, which
 * `ZaderaManager::IsPointerUi` reads, while the Zadera mode is active.
 */
#include "Scripts/Logic/Zadera/UIPointerClickCheck.h"

#include "Scripts/Logic/MiniGame/Mode.h"
#include "Scripts/Logic/Zadera/ZaderaManager.h"

namespace Game {

void UIPointerClickCheck::Mark(bool isDown) {
    if (ActiveMode() != Mode::Zadera) return;
    if (const Ref<ZaderaManager> manager = ZaderaManager::Instance()) manager->isPointerUi = isDown;
}

}  // namespace Game
