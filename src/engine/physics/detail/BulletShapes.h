#pragma once

#include <memory>

#include "engine/physics/detail/Geometry.h"

class btCollisionShape;

namespace engine::physics {

/// The geometry, about its own pose, as the rigid-body solver wants it; null for an empty mesh. A mesh that is to be
/// simulated becomes its hull.
std::unique_ptr<btCollisionShape> MakeShape(const Geometry& geometry, bool simulated);

bool Overlap(const Geometry& a, const Geometry& b);

}  // namespace engine::physics
