/*
 * Turns a configuration's scene name into a Mode, and a Mode back into a name, by position in one
 * table. ActiveMode remembers its answer for the active scene, while ChosenMode prefers the home
 * screen's choice and falls back on ActiveMode.
 */
#include "Scripts/Logic/MiniGame/Mode.h"

#include <array>

#include "Scripts/Factory/FactoryMiniGame.h"
#include "Scripts/Logic/MiniGame/MiniGameStatic.h"
#include "engine/scene/Scenes.h"

namespace Game {
namespace {

/// By `Mode`.
constexpr std::array<std::string_view, 10> kSceneNames = {"",
                                                          "MiniGame_Zadera",
                                                          "MiniGame_FrogJump",
                                                          "MiniGame_Goosed",
                                                          "MiniGame_GoosedTower",
                                                          "MiniGame_Deer",
                                                          "MiniGame_Monkey",
                                                          "MiniGame_Fish",
                                                          "MiniGame_DoubleJump",
                                                          ""};

Mode ModeOf(const MiniGameRef& config) {
    if (!config) return Mode::None;
    // The search skips the entry for None, so an existing configuration never yields it. The
    // offset is still counted from the table's start and so equals the enum value:
    // "MiniGame_Goosed" is found at 3, which is Mode::Goosed. A scene that is not listed becomes
    // Other.
    const auto found = std::find(kSceneNames.begin() + 1, kSceneNames.end(), config->SceneName);
    return found == kSceneNames.end() ? Mode::Other : static_cast<Mode>(found - kSceneNames.begin());
}

struct ActiveModeCache {
    int buildIndex = -1;
    Mode mode = Mode::None;
};

}  // namespace

std::string_view SceneNameOf(Mode mode) {
    return kSceneNames.at(static_cast<size_t>(mode));
}

Mode ActiveMode() {
    ActiveModeCache& cache = Global<ActiveModeCache>();
    const int buildIndex = Scenes::Active().buildIndex;
    // The configuration is looked up again only when the build index changes, which keeps frequent
    // calls cheap; loading the same scene again keeps the remembered mode.
    if (cache.buildIndex != buildIndex) cache = {buildIndex, ModeOf(FactoryMiniGame::GetCurrent())};
    return cache.mode;
}

Mode ChosenMode() {
    const MiniGameRef& chosen = MiniGameStatic::Current();
    // A choice wins even when its scene is not listed and gives Other; only an empty one falls
    // back.
    return chosen ? ModeOf(chosen) : ActiveMode();
}

}  // namespace Game
