/*
 * Loads the mini-game list in asset order and finds the entry that belongs to the active scene.
 */
#include "Scripts/Factory/FactoryMiniGame.h"

#include "engine/scene/Scenes.h"

namespace Game {

FactoryMiniGame FactoryMiniGame::Read(const JsonAsset& json) {
    FactoryMiniGame factory;
    for (const JsonAsset& config : json["configs"].Items()) {
        factory._configs.push_back(std::make_shared<MiniGameConfig>(MiniGameConfig::Read(config)));
    }
    return factory;
}

MiniGameRef FactoryMiniGame::GetCurrent() {
    for (const MiniGameRef& config : Configs()) {
        // Compared anew on each call, so the answer follows a scene change.
        if (config->SceneName == Scenes::Active().name) return config;
    }
    return {};
}

}  // namespace Game
