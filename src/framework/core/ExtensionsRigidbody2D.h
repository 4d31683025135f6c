#pragma once

#include "engine/physics/RigidBody.h"
#include "framework/core/Framework.h"

namespace Ostrel {

/// For a body that moves in the x-y plane. A positive force pulls it towards the explosion, fading out at the radius.
void AddExplosionForce(RigidBody& body, float explosionForce, Vec2 explosionPosition, float explosionRadius,
                       float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

}  // namespace Ostrel
