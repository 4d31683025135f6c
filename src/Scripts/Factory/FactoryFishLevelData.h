#pragma once

#include "Scripts/Factory/Factory.h"

namespace Game {

/// One row of the fish level table.
struct LevelData {
    static LevelData Read(const JsonAsset& json) {
        return {json.Get<int>("level"), json.Get<std::string>("name"), json.Get<int>("expGet"),
                json.Get<int>("expToNextLevel"), json.Get<float>("speedBoost")};
    }

    int level = 0;
    std::string name;
    int expGet = 0;          ///< for whoever eats a fish of this level
    int expToNextLevel = 0;  ///< needed to leave this level
    float SpeedBoost = 0;    ///< seconds
};

/// The fish levels; row i is level i + 1. The table's reader appends to it at run time.
struct FactoryFishLevelData : Factory<FactoryFishLevelData> {
    static constexpr std::string_view kLookupName = "FactoryFishLevelData";
    static FactoryFishLevelData Read(const JsonAsset& json) { return {{}, json.List<LevelData>("levelDatas")}; }

    std::vector<LevelData> LevelDatas;
};

}  // namespace Game
