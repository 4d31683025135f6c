#pragma once

#include <optional>

#include "engine/render/MeshRenderer.h"

namespace engine {

struct SurfaceHit {
    Ref<MeshRenderer> renderer;
    /// The share of the way from the start.
    float along = 0;
};

/// The first opaque surface drawn on the way from `from` to `to`, from either side, by a still or moving mesh on one
/// of `layers`. Jointed models, small things and whatever is faded are seen through.
std::optional<SurfaceHit> FirstSurface(Vec3 from, Vec3 to, LayerMask layers);

}  // namespace engine
