/*
 * Paints each particle shape by formula into its own square cell of one wide texture. A shape's
 * enumerator value is its cell's place in the row, both when the texels are set and when `UvOf`
 * looks them up.
 */
#include "engine/render/ShapeAtlas.h"

#include "engine/core/Global.h"

namespace engine::ShapeAtlas {
namespace {

constexpr int kCell = 64;
// Relies on `Puff` being the last enumerator: a shape added after it would get no cell.
constexpr int kShapeCount = static_cast<int>(ParticleShape::Puff) + 1;

/// 1 inside `edge` and 0 outside, blurred over about a texel.
float Inside(float distance, float edge, float blur = 0.05f) {
    // For an edge of 0.9 and a blur of 0.05 this is 1 up to 0.85, a half at 0.9 and 0 from 0.95.
    return 1 - glm::smoothstep(edge - blur, edge + blur, distance);
}

/// `p` runs from -1 to 1 across the cell.
Color Paint(ParticleShape shape, Vec2 p) {
    const float radius = Length(p);
    const float disc = Inside(radius, 0.9f);
    switch (shape) {
        // With the blur as wide as the edge, the fade starts at the centre and ends at 0.96, just
        // inside the cell.
        case ParticleShape::Glow: return kWhite.WithAlpha(std::pow(Inside(radius, 0.48f, 0.48f), 1.5f));
        case ParticleShape::Disc: return kWhite.WithAlpha(disc);
        case ParticleShape::Ring: return kWhite.WithAlpha(disc - Inside(radius, 0.72f));
        case ParticleShape::Star:
            return kWhite.WithAlpha(Inside(std::pow(std::abs(p.x), 0.6f) + std::pow(std::abs(p.y), 0.6f), 0.95f));
        case ParticleShape::Square: return kWhite.WithAlpha(Inside(Length(glm::max(glm::abs(p) - 0.6f, 0.0f)), 0.2f));
        case ParticleShape::Bubble: {
            const float highlight = Inside(Distance(p, Vec2(-0.35f, 0.4f)), 0.17f);
            return kWhite.WithAlpha(disc * (0.12f + std::pow(radius, 5.0f)) + highlight);
        }
        case ParticleShape::Puff: {
            // Five lobes, 72 degrees apart, reaching from 0.72 to 0.88.
            const float lobes = 0.72f + 0.16f * std::abs(std::sin(std::atan2(p.y, p.x) * 2.5f));
            return kWhite.Shaded(1 - 0.14f * radius * radius).WithAlpha(Inside(radius, lobes, 0.09f));
        }
    }
    return kClear;
}

struct Atlas {
    Atlas() {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < texture.Width(); ++x) {
                // The half samples texel centres, so `p` runs from -0.984 to 0.984.
                const Vec2 p = (Vec2(x % kCell, y) + 0.5f) * (2.0f / kCell) - 1.0f;
                texture.Set(x, y, Paint(static_cast<ParticleShape>(x / kCell), p));
            }
        }
    }
    Texture texture{kCell * kShapeCount, kCell};
};

}  // namespace

const Texture& GetTexture() {
    return Global<Atlas>().texture;
}

Rect UvOf(ParticleShape shape) {
    return {static_cast<float>(shape) / kShapeCount, 0, 1.0f / kShapeCount, 1};
}

}  // namespace engine::ShapeAtlas
