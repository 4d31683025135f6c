#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

struct SurfaceHit {
    Ref<MeshRenderer> renderer;
    /// The share of the way from the start.
    float along = 0;
    /// Met from its back, as by a line that starts inside the thing.
    bool fromBehind = false;
};

/// Whether a line stops at a mesh drawn faded, with an opacity below 1 and above 0.
enum class Faded { SeenThrough, Stops };

/// The first opaque surface drawn on the way from `from` to `to`, from either side, by a still or moving mesh on one
/// of `layers`. Jointed models, small things and, unless asked otherwise, whatever is faded are seen through.
std::optional<SurfaceHit> FirstSurface(Vec3 from, Vec3 to, LayerMask layers, Faded faded = Faded::SeenThrough);

/// Sight lines among the running meshes. The meshes that could stop a line are gathered once a frame, at the first
/// line asked, each with its box, into a tree of boxes; a line then goes down only the branches that it passes, so
/// that it costs as much as the scenery near it, however large the scene, and nothing is allocated for it. A mesh
/// enabled, disabled or destroyed since the gathering is seen at once. One moved, reshaped or given its mesh later in
/// the same frame is looked for where its box stood at the gathering, until the next frame.
///
/// Cheap to make: every caller in a frame shares the one gathering, and a line anywhere is answered.
class SightLines {
public:
    /// Looking past `past` as well, if given, as a thing that the camera leaves undrawn.
    explicit SightLines(LayerMask layers, Faded faded = Faded::SeenThrough, const MeshRenderer* past = nullptr);

    /// As `FirstSurface`.
    [[nodiscard]] std::optional<SurfaceHit> First(Vec3 from, Vec3 to) const;

private:
    LayerMask _layers;
    Faded _faded;
    const MeshRenderer* _past;
};

/// The first surface that a plane with these corners, in turn round its edge, cuts into: along its edges, and across
/// its diagonals for a thin thing through its middle. Asked of a camera's near plane, what it would show the inside of.
std::optional<SurfaceHit> CutAcross(const SightLines& sight, const std::array<Vec3, 4>& corners);

}  // namespace engine
