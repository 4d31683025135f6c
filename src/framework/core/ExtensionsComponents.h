#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Framework.h"

// Operations on renderers and animators.
namespace Ostrel {

/// The world box around the renderers of the object and its active descendants; empty, at the origin, without any.
Bounds GetRendererBounds(const SceneObject& object);

void SetAlpha(SpriteRenderer& renderer, float alpha);

/// Seconds; 0 when the animator has no clip of that name.
float GetLength(const Animator& animator, std::string_view clipName);

}  // namespace Ostrel
