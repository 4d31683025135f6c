#pragma once

#include <vector>

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace Game {
class FishPlayer;
}  // namespace Game

namespace content::fish {

/// Draws the camera back as the player's fish grows, and keeps the `effects`, made for a fish of 1 m, to its size.
void AddFraming(Game::FishPlayer& player, std::vector<Ref<Transform>> effects);

}  // namespace content::fish
