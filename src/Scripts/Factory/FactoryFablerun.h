#pragma once

#include "Scripts/Factory/Factory.h"

namespace Game {

/// Tuning that the modes share.
struct FactoryFablerun : Factory<FactoryFablerun> {
    static constexpr std::string_view kLookupName = "FactoryFablerun";
    static FactoryFablerun Read(const JsonAsset& json);

    /// How many checkpoints behind and ahead of the player a bot may be, the upper end excluded.
    static Vec2Int aiCheckpointRange() { return Asset()._aiCheckpointRange; }
    static int AmountBotInGame() { return Asset()._amountBotInGame; }
    static Vec2Int aiLevelRangeFish() { return Asset()._aiLevelRangeFish; }
    static int amountFishInGame() { return Asset()._amountFishInGame; }

    Vec2Int _aiCheckpointRange{-3, 5};
    int _amountBotInGame = 20;
    Vec2Int _aiLevelRangeFish{-3, 4};
    int _amountFishInGame = 20;
};

}  // namespace Game
