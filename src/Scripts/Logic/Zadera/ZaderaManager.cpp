/*
 * Answers the spider mode's hooks: ropes, webs and newly spawned bots go through the pool manager,
 * and touches are tested against the interface.
 */
#include "Scripts/Logic/Zadera/ZaderaManager.h"

#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/Zadera/Character_Zadera.h"
#include "Scripts/Logic/Zadera/PoolZaderaManager.h"
#include "Scripts/Logic/Zadera/UIPointerClickCheck.h"
#include "engine/input/Input.h"
#include "engine/ui/Query.h"

namespace Game {

void ZaderaManager::OnSpawned(AI& bot) {
    poolZaderaManager->poolBot.emplace_back(bot);
    VaryPause(bot);
}

bool ZaderaManager::IsPointerUi() const {
    // The publisher's popups know nothing of this course, and so carry no pointer check.
    const auto touches = Input::Touches();
    // The flag covers elements with a pointer check; for the rest, the newest touch counts as
    // interface when it hits something other than `objLook`. With no touches the flag alone
    // decides, and `back()` is not reached on an empty list.
    return isPointerUi || (!touches.empty() && ui::HitTest(touches.back().position) != Player::Gui()->objLook);
}

void ZaderaManager::AddPointerCheck(SceneObject& element) {
    element.GetOrAdd<UIPointerClickCheck>();
}

void ZaderaManager::AddBotBrain(SceneObject& body) {
    body.Add<Zadera_Character_AI>();
}

Ref<LineRenderer> ZaderaManager::GetRope() {
    return poolZaderaManager->GetRope();
}

Ref<SceneObject> ZaderaManager::GetWeb() {
    return poolZaderaManager->GetWeb();
}

}  // namespace Game
