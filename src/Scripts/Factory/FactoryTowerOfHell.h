/*
 * Keeps one checkpoint count, 0 when the asset has none; assigning through the returned reference
 * changes the loaded asset in memory, not its file.
 */
#pragma once

#include "Scripts/Factory/Factory.h"

namespace Game {

struct FactoryTowerOfHell : Factory<FactoryTowerOfHell> {
    static constexpr std::string_view kLookupName = "Game.FactoryTowerOfHell";
    static FactoryTowerOfHell Read(const JsonAsset& json) { return {{}, json.Get("checkpointCount", 0)}; }

    /// To read or assign.
    static int& checkpointCount() { return Asset()._checkpointCount; }

    int _checkpointCount = 0;
};

}  // namespace Game
