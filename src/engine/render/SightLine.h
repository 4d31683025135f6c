#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

struct SurfaceHit {
    Ref<MeshRenderer> renderer;
    /// The share of the way from the start.
    float along = 0;
};

/// The first opaque surface drawn on the way from `from` to `to`, from either side, by a still or moving mesh on one
/// of `layers`, faded or not. Jointed models, small things, see-through materials and whatever is not drawn at all
/// are seen through.
std::optional<SurfaceHit> FirstSurface(Vec3 from, Vec3 to, LayerMask layers);

/// The meshes that lines within one region may meet, gathered once for many lines. It holds them only for the work at
/// hand: made, asked and dropped while nothing moves.
class SightLines {
public:
    SightLines(const Bounds& region, LayerMask layers);
    /// For the lines between these points.
    SightLines(std::span<const Vec3> points, LayerMask layers);
    /// As `FirstSurface`, for a line within the region.
    [[nodiscard]] std::optional<SurfaceHit> First(Vec3 from, Vec3 to) const;

private:
    struct Candidate {
        MeshRenderer* part;
        Bounds box;
    };
    LayerMask _layers;
    std::vector<Candidate> _candidates;
};

}  // namespace engine
