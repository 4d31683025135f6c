#pragma once

#include "Scripts/Game.h"
#include "framework/core/LValue.h"
#include "framework/data/DataBlock.h"

namespace Game {

/// The progress of the older tower flow. It lists no members, so every run starts at -1.
class DataTowerOfHell final : public DataBlock<DataTowerOfHell> {
public:
    static constexpr std::string_view kFileName = "Game.DataTowerOfHell";

    static LValue<int>& checkpointIndex() { return Instance()->_checkpointIndex; }

private:
    LValue<int> _checkpointIndex{-1};
};

}  // namespace Game
