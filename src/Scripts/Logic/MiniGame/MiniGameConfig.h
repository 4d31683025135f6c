#pragma once

#include <memory>
#include <string>

#include "Scripts/Game.h"
#include "Scripts/Logic/MiniGame/MiniGameType.h"

namespace engine {
class JsonAsset;
struct Sprite;
}  // namespace engine

namespace Game {

/// One mini-game, as the home screen lists it.
struct MiniGameConfig {
    static MiniGameConfig Read(const JsonAsset& json);

    /// The sprite that `Resources` holds under `thumbnailName`.
    [[nodiscard]] std::shared_ptr<const Sprite> Thumbnail() const;

    MiniGameType Type = MiniGameType::EasyDadi;
    std::string Title;
    std::string thumbnailName;
    bool IsMostPlayed = false;
    std::string SceneName;
    bool IsComingSoon = false;
};

using MiniGameRef = std::shared_ptr<const MiniGameConfig>;

}  // namespace Game
