#pragma once

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/modelling/ModelBuilder.h"

// The reef's scenery. Each stands on the origin and differs with the numbers it draws.
namespace content::fish {

/// Low stones overgrown with several kinds of coral, about 5 m across.
void CoralBed(ModelBuilder& model, RandomGenerator& random);
/// Sea grass, a starfish and a clam.
void Meadow(ModelBuilder& model, RandomGenerator& random);
/// A row of tall weed along x.
void KelpStand(ModelBuilder& model, RandomGenerator& random);
void Cliff(ModelBuilder& model, RandomGenerator& random);
void Jellyfish(ModelBuilder& model, RandomGenerator& random);
void Wreck(ModelBuilder& model, RandomGenerator& random);
/// A stack of stones with a crown of coral.
void Pinnacle(ModelBuilder& model, RandomGenerator& random, float radius, float height);

/// A half ring of stones of radius `girth` in the x-y plane.
void Arch(ModelBuilder& model, RandomGenerator& random, float span, float girth);
std::vector<Vec3> ArchStones(float span);

}  // namespace content::fish
