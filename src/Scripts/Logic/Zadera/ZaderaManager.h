/*
 * Declares the spider course's manager, which joins the shared course spawning to the
 * `ISpiderMode` hooks and holds the references to the course's pool, interface and player that
 * other code reaches through it.
 */
#pragma once

#include "Scripts/Logic/Course/BotSpawner.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"

namespace Game {

class PoolZaderaManager;
class UiZaderaManager;
class Zadera_Player;

/// The spider course's manager.
class ZaderaManager final : public CourseManager<ZaderaManager>, public ISpiderMode {
public:
    ZaderaManager() { amountBot = 5; }

    void InitSkin() { InitSkinPlayer(); }

    [[nodiscard]] bool IsPointerUi() const override;
    void AddPointerCheck(SceneObject& element) override;
    void AddBotBrain(SceneObject& body) override;
    Ref<LineRenderer> GetRope() override;
    Ref<SceneObject> GetWeb() override;

    Ref<PoolZaderaManager> poolZaderaManager;
    Ref<UiZaderaManager> uiZaderaManager;
    Ref<Zadera_Player> player;
    /// A pointer is down on an element that has a `UIPointerClickCheck`.
    bool isPointerUi = false;

private:
    static constexpr int kMostBots = 7;

    // A strict comparison: with 6 bots there is still room, with 7 there is none.
    [[nodiscard]] bool HasRoom() const override { return totalBot < kMostBots; }
    void OnSpawned(AI& bot) override;
};

}  // namespace Game
