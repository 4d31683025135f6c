#pragma once

#include <functional>
#include <span>

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/scene/SceneObject.h"

// Things to look at. None has a collider. Each prop stands on the origin of the builder's frame.
namespace content {

void Tree(ModelBuilder& model, Color leaves);
void Bush(ModelBuilder& model, Color leaves);
void Flower(ModelBuilder& model, Color petals);
void Rock(ModelBuilder& model, Color color, int seed);
void Cloud(ModelBuilder& model, RandomGenerator& random);
/// Upright in the x-y plane, centred on the origin.
void Cobweb(ModelBuilder& model, float radius);

/// Where to strew props, measured from the course.
struct Scattering {
    int count = 10;
    /// Horizontally, from the nearest point of the course.
    Vec2 distance{10, 40};
    /// Above the point that a prop was drawn near; with `absoluteHeight`, in the world.
    Vec2 height{0, 0};
    bool absoluteHeight = false;
    Vec2 scale{1, 1};
    float detail = 0.6f;
    bool castShadows = false;
};

/// Offers `place` random spots around `footprint` until it has taken `scattering.count` of them or has been offered
/// too many. `place` returns whether it took the spot.
void Strew(std::span<const Vec3> footprint, const Scattering& scattering, RandomGenerator& random,
           const std::function<bool(Vec3 position)>& place);

/// Puts copies of `prop` under `parent` at random places around `footprint`. Merge them afterwards.
void Scatter(SceneObject& parent, std::span<const Vec3> footprint, const Scattering& scattering,
             RandomGenerator& random, const std::function<void(ModelBuilder&)>& prop);

}  // namespace content
