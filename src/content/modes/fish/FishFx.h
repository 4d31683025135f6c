#pragma once

#include "content/Content.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Game {
class FishCharacter;
class FishManager;
}  // namespace Game

namespace content::fish {

/// Gives the manager and the player's fish their effects, made for a fish of 1 m, and returns what to scale.
std::vector<Ref<Transform>> AddEffects(Game::FishManager& manager, Game::FishCharacter& player);
/// The cloud of bubbles that an eaten fish leaves.
Template DeathEffect();
/// What an item point looks like.
void AddPrizeBubble(SceneObject& point, float radius);
/// A steady stream that rises from its object.
ParticleSettings Bubbles(float rate, float size, float seconds);

}  // namespace content::fish
