#pragma once

#include <vector>

#include "Scripts/Game.h"
#include "Scripts/Logic/SceneSingleton.h"
#include "Scripts/Logic/Skin/SkinChoice.h"
#include "engine/scene/Template.h"

namespace Game {

class AI;

/// Fills a course with bots: a few at the start, then one more now and then.
class BotSpawner {
public:
    virtual ~BotSpawner() = default;

    /// Adds one bot, unless the course is full.
    void SpamBotAi();
    /// Whether there is room for more under the limit that all courses share.
    [[nodiscard]] bool CheckPlayerNear() const;

    /// Has an `AI` on its root.
    Template aiPrefab;
    int amountBot = 0;
    int totalBot = 0;
    std::vector<Ref<AI>> poolBot;

protected:
    Task IESpawnBots();
    /// Call once a frame.
    void TopUp();
    /// Gives a bot a pause of its own length, so that the crowd spreads out.
    static void VaryPause(AI& bot);

    [[nodiscard]] virtual bool HasRoom() const { return CheckPlayerNear(); }
    /// The bot is dressed and switched on.
    virtual void OnSpawned(AI& /*bot*/) {}

    /// Game seconds between the first bots.
    float _spawnInterval = 1;

private:
    float timer = 0;
};

/// Base of the managers of the modes that have running bots.
template <class T>
class CourseManager : public SceneSingleton<T>, public BotSpawner {
public:
    /// Dresses the player and sends in the bots.
    virtual void SetUp() {
        InitSkinPlayer();
        this->StartRoutine(IESpawnBots());
    }
    void InitSkinPlayer() { SkinChoice::WearStored(); }

protected:
    void OnStart() override {
        SceneSingleton<T>::OnStart();
        SetUp();
    }

private:
    void OnUpdate() override { TopUp(); }
};

}  // namespace Game
