#pragma once

#include <string>
#include <vector>

#include "Scripts/Logic/MiniGame/MiniGameType.h"
#include "content/Content.h"
#include "engine/ui/Art.h"

namespace content {

/// What an advert says about one mini-game.
struct HouseAdvert {
    std::string sceneName;
    std::string title;
    std::string slogan;
    Color color;
    /// Shown when no sprite is registered at `thumbnail`.
    Icon icon = Icon::Star;
    std::string thumbnail;
};
using HouseAdverts = std::vector<HouseAdvert>;

/// The path of the `HouseAdverts` resource.
inline constexpr const char* kHouseAdverts = "Adverts/Games";

/// One for each mini-game on the home screen.
HouseAdverts DefaultHouseAdverts();
/// The colour that a mini-game goes by, in adverts and on the home screen.
Color ColorOf(Game::MiniGameType type);
/// Each in turn, but never the one being played while there is another.
HouseAdvert NextHouseAdvert();

}  // namespace content
