/*
 * Turns a type into its name and back by its position in one table.
 */
#include "Scripts/Logic/MiniGame/MiniGameType.h"

#include "engine/core/JsonAsset.h"

namespace Game {
namespace {

// Must keep the enum's order, as the position is the value: GoosedTower is 4 in both. A member
// without a name here would make ToString throw.
const std::vector<std::string_view> kNames = {"EasyDadi",    "Goosed", "Zadera", "FrogJump",
                                              "GoosedTower", "Deer",   "Monkey"};

}  // namespace

std::string ToString(MiniGameType type) {
    return std::string(kNames.at(static_cast<size_t>(type)));
}

MiniGameType ReadMiniGameType(const engine::JsonAsset& name) {
    return static_cast<MiniGameType>(name.IndexIn(kNames));
}

}  // namespace Game
