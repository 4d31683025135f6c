#pragma once

#include <string>

namespace engine {
class JsonAsset;
}  // namespace engine

namespace Game {

enum class MiniGameType { EasyDadi, Goosed, Zadera, FrogJump, GoosedTower, Deer, Monkey };

/// The member's name, as it is logged and as assets spell it.
std::string ToString(MiniGameType type);
MiniGameType ReadMiniGameType(const engine::JsonAsset& name);

}  // namespace Game
