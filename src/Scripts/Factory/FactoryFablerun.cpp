/*
 * Reads the shared tuning with each field's own initial value as the fallback, so a key that the
 * JSON leaves out keeps its default, such as 20 bots.
 */
#include "Scripts/Factory/FactoryFablerun.h"

namespace Game {

FactoryFablerun FactoryFablerun::Read(const JsonAsset& json) {
    FactoryFablerun factory;
    factory._aiCheckpointRange = json.Get("aiCheckpointRange", factory._aiCheckpointRange);
    factory._amountBotInGame = json.Get("amountBotInGame", factory._amountBotInGame);
    factory._aiLevelRangeFish = json.Get("aiLevelRangeFish", factory._aiLevelRangeFish);
    factory._amountFishInGame = json.Get("amountFishInGame", factory._amountFishInGame);
    return factory;
}

}  // namespace Game
