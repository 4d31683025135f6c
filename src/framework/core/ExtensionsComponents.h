#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Framework.h"

// Operations on renderers, animators and rigid bodies.
namespace Ostrel {

/// The world box around the renderers of the object and its active descendants; empty, at the origin, without any.
Bounds GetRendererBounds(const SceneObject& object);

void SetAlpha(SpriteRenderer& renderer, float alpha);

/// Seconds; 0 when the animator has no clip of that name.
float GetLength(const Animator& animator, std::string_view clipName);

/// For a body that moves in the x-y plane. A positive force pulls it towards the explosion, fading out at the radius.
void AddExplosionForce(RigidBody& body, float explosionForce, Vec2 explosionPosition, float explosionRadius,
                       float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

}  // namespace Ostrel
