/*
 * While the player is in the trigger, a routine hands the chaser the player's position five times
 * a second; the exit stops it and sends the chaser home. `SetUp` comes first on entry, because a
 * chaser that has attacked ignores new destinations.
 */
#include "Scripts/Logic/Monkey/AI/TriggerZone.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Monkey/AI/EnemyAI.h"
#include "engine/core/Log.h"

namespace Game {

void TriggerZone::OnTriggerEnterCallback(Character& character) {
    if (!character.isPlayer) return;
    botAI->SetUp();
    // A second entry without an exit between would otherwise leave two routines running.
    chaseCoroutine.Stop();
    chaseCoroutine = StartRoutine(ChasePlayerRoutine(character.transform));
    Log::Info("Bot bắt đầu bám đuổi!");
}

void TriggerZone::OnTriggerExitCallback(Character& character) {
    if (!character.isPlayer) return;
    chaseCoroutine.Stop();
    botAI->StopChasing();
    Log::Info("Người chơi thoát vùng, Bot quay về.");
}

Task TriggerZone::ChasePlayerRoutine(Ref<Transform> player) {
    constexpr float kRefreshSeconds = 0.2f;
    while (player) {
        botAI->StartChasing(*player);
        co_await Seconds(kRefreshSeconds);
    }
}

}  // namespace Game
