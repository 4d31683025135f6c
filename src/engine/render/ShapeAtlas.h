#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

/// The white shapes that particles, lines and drop shadows are drawn with, in one texture so that they batch.
namespace engine::ShapeAtlas {

const Texture& GetTexture();
Rect UvOf(ParticleShape shape);

}  // namespace engine::ShapeAtlas
