#pragma once

#include <tuple>

#include "Scripts/Game.h"
#include "framework/data/DataBlock.h"

namespace Game {

/// A saved record that has no members yet.
struct DataSettings final : DataBlock<DataSettings> {
    static constexpr std::string_view kFileName = "DataSettings";
    auto Members() { return std::tie(); }
};

}  // namespace Game
