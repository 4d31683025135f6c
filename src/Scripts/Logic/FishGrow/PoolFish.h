#pragma once

#include "Scripts/Logic/FishGrow/FishAi.h"
#include "engine/scene/Template.h"

namespace Game {

/// The bots of the spawn zones. One that is switched off is free.
class PoolFish final : public Component {
public:
    Ref<FishAi> GetFishAi() {
        const auto free = std::ranges::find_if(listFishAi, [](const auto& bot) { return !bot->object.IsActive(); });
        return free != listFishAi.end() ? *free : SetFishAi();
    }
    /// Adds a new bot.
    Ref<FishAi> SetFishAi() { return listFishAi.emplace_back(fishAiPrefab.Instantiate().Get<FishAi>()); }

    std::vector<Ref<FishAi>> listFishAi;
    Template fishAiPrefab;
};

}  // namespace Game
