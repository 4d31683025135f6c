#pragma once

#include "Scripts/Factory/Factory.h"
#include "Scripts/Logic/MiniGame/MiniGameConfig.h"

namespace Game {

/// The mini-games, in the order of the home screen.
struct FactoryMiniGame : Factory<FactoryMiniGame> {
    static constexpr std::string_view kLookupName = "FactoryMiniGame";
    static FactoryMiniGame Read(const JsonAsset& json);

    static const std::vector<MiniGameRef>& Configs() { return Asset()._configs; }
    /// The first that names the active scene; none in the splash and home scenes.
    static MiniGameRef GetCurrent();

    std::vector<MiniGameRef> _configs;
};

}  // namespace Game
