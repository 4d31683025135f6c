#pragma once

#include <span>

#include "content/course/Scenery.h"

// What tells a player at first sight that open water kills: props and creatures that stand or swim in it, none with
// a collider. The creatures move in one draw apiece.
namespace content {

/// Spots on water at `level` around `footprint`, clear by `clearance` of everything solid under `course` that stands
/// above the water.
std::vector<Vec3> SpotsOnWater(const SceneObject& course, std::span<const Vec3> footprint, float level, float clearance,
                               const Scattering& scattering, RandomGenerator& random);

/// A red-orange post banded in white, with a warning board, at each spot; each board faces the nearest point of
/// `footprint`.
void AddWarningPosts(SceneObject& parent, std::span<const Vec3> spots, std::span<const Vec3> footprint);

/// Streaks of white water that race along `flow` through each spot.
void AddRapids(SceneObject& parent, std::span<const Vec3> spots, Vec3 flow, RandomGenerator& random);

/// A red-orange fish with teeth about each spot: it circles just under the surface, showing its fin, and now and
/// then leaps out with its jaws snapping. `size` scales the fish, its circle and its leap.
void AddSnappers(SceneObject& parent, std::span<const Vec3> spots, RandomGenerator& random, float size = 1);

}  // namespace content
