/*
 * Defines the fish mode's stored level and experience, and sets the mode up again when the
 * experience is written.
 */
#include "Scripts/Data/DataFish.h"

#include "Scripts/Logic/MiniGame/ModeHooks.h"

namespace Game::DataFish {
namespace {

void RefreshFishMode(int /*experience*/) {
    if (const auto fish = FindHook<IFishMode>()) fish->SetUp();
}

}  // namespace

const StoredInt currenLevel{"CURRENT_LEVEL_FISH", 1};
const StoredInt currenExp{"CURRENT_EXP", 0, RefreshFishMode};

}  // namespace Game::DataFish
