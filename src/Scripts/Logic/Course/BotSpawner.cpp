/*
 * Creates bots from a prefab and counts them in `totalBot` against a shared limit. `IESpawnBots`
 * sends the first ones at intervals, `TopUp` adds later ones, and both go through `SpamBotAi`,
 * which asks `HasRoom`. A refused spawn is not made up for.
 */
#include "Scripts/Logic/Course/BotSpawner.h"

#include "Scripts/Factory/FactoryFablerun.h"
#include "Scripts/Logic/AI/AI.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Game {

bool BotSpawner::CheckPlayerNear() const {
    return totalBot < FactoryFablerun::AmountBotInGame();
}

void BotSpawner::SpamBotAi() {
    if (!HasRoom()) return;
    SceneObject& root = aiPrefab.Instantiate({}, [](SceneObject& made) {
        // The bot is dressed while still switched off, so it never shows undressed.
        made.Get<AI>()->InitSkin();
        made.SetActive(true);
    });
    poolBot.push_back(root.Get<AI>());
    ++totalBot;
    OnSpawned(*poolBot.back());
}

Task BotSpawner::IESpawnBots() {
    for (int i = 0; i < amountBot; ++i) {
        SpamBotAi();
        co_await Seconds(_spawnInterval);
    }
}

void BotSpawner::TopUp() {
    constexpr float kTopUpInterval = 15;
    timer += Time::Delta();
    if (timer <= kTopUpInterval) return;
    // The timer restarts even when the course is full, so the next try is again more than 15 game
    // seconds away.
    timer = 0;
    if (CheckPlayerNear()) SpamBotAi();
}

void BotSpawner::VaryPause(AI& bot) {
    constexpr float kLongestPause = 0.5f;
    bot.idleDurationRange = Vec2(Random::Range(0.0f, kLongestPause));
}

}  // namespace Game
