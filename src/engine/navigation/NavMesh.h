#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Where agents can walk: baked, when it is first needed, from the solid colliders that have no rigid body and reach
/// into its volume. A scene may have several, one for each area with agents; keep the volumes small.
class NavMesh final : public Component {
public:
    NavMesh();
    ~NavMesh() override;

    /// Bakes now, from the colliders as they stand. False, with a warning, when nothing is walkable.
    bool Bake();
    /// The walkable point nearest to `point`, if there is one within `reach` along every axis.
    std::optional<Vec3> Nearest(Vec3 point, float reach = 2);
    /// The corners of the shortest way, both ends included. It ends as near to `to` as can be reached, and is empty
    /// when `from` is not near the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
    [[nodiscard]] Bounds WorldBounds() const { return Bounds{center, size / 2.0f}.Transformed(transform.Matrix()); }

    /// The volume, in local space.
    Vec3 center = kZero;
    Vec3 size{40, 10, 40};
    LayerMask layers{Layer::Default, Layer::Ground, Layer::Wall};
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float maxStepHeight = 0.4f;
    float maxSlopeAngle = 45;
    float cellSize = 0.2f;

private:
    struct Baked;
    bool Ready();

    std::unique_ptr<Baked> _baked;
    bool _bakeTried = false;
};

}  // namespace engine
