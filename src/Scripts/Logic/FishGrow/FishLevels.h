#pragma once

#include "Scripts/Data/DataFish.h"
#include "Scripts/Factory/FactoryFishLevelData.h"

namespace Game {

/// The last row of the level table, where growing stops.
inline int LastFishLevel() {
    return static_cast<int>(FactoryFishLevelData::Asset().LevelDatas.size());
}

/// `level` brought within the table.
inline int ClampFishLevel(int level) {
    return std::max(std::min(level, LastFishLevel()), 1);
}

/// The stored level, within the table whatever the store holds.
inline int PlayerFishLevel() {
    return ClampFishLevel(DataFish::currenLevel.Get());
}

inline std::string FishLevelText(int level) {
    return "LV." + std::to_string(level);
}

}  // namespace Game
