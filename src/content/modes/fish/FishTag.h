#pragma once

#include "content/Content.h"
#include "engine/ui/Label.h"

namespace Game {
class FishCharacter;
}  // namespace Game

namespace content::fish {

inline constexpr Color kFoodColor = Color::Hex(0x8CFF5A);
/// For a fish of the player's own level: whoever bites first wins.
inline constexpr Color kRivalColor = Color::Hex(0xFFF04A);

/// The level label that floats over a bot, readable from afar. Food has green letters and a rival yellow ones; a fish
/// that the player cannot eat has white ones on a red sign.
Label& AddFishTag(Game::FishCharacter& bot);

}  // namespace content::fish
