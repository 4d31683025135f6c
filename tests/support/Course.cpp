/*
 * Looks up the player, checkpoints, popup and bots of the active scene afresh on each call, so
 * nothing is held across a scene change.
 */
#include "support/Course.h"

#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Course/BotSpawner.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/UI/Goosed/PopupGoBack.h"
#include "engine/scene/Scenes.h"

namespace support::course {

using namespace Game;

Character& Hero() {
    // Needs a scene with a player, as the instance is not checked.
    return *Player::Instance()->character;
}

Vec3 Feet() {
    return Hero().motor->TransientPosition();
}

Vec3 Checkpoint(int index) {
    return EasyDadi_StageManager::checkpoints()[index]->transform.Position();
}

bool IsOffered() {
    return bool(Scenes::FindFirst<PopupGoBack>());
}

void SendBotsAway() {
    constexpr int kMoreThanEnough = 1000;
    const auto spawner = Scenes::FindFirst<BotSpawner>();
    if (!spawner) return;
    // Deactivating the pooled bots alone would not keep further ones from coming.
    spawner->totalBot = kMoreThanEnough;
    for (const Ref<AI>& bot : spawner->poolBot) bot->object.SetActive(false);
}

}  // namespace support::course
