#pragma once

#include "content/course/CourseBuilder.h"

namespace engine {
class Camera;
}

namespace content {

/// Crags, stumps and boardwalks that stand in a river, between wooded cliffs.
class AutumnForest final : public Theme {
public:
    /// Of the water; a course must keep above it.
    static constexpr float kRiverLevel = -3.5f;

    void Floor(ModelBuilder& model, const Slab& slab, int serial) const override;
    void Block(ModelBuilder& model, Vec3 size, int serial) const override;
    void CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const override;
    void Support(SceneObject& floor, const Slab& slab) const override;
    /// Adds the sky, the sun, the deadly river and its banks.
    static void Surround(const CourseBuilder& course);
    /// Ends the view in the haze, and lets leaves drift down through it.
    static void FitCamera(Camera& camera);
};

}  // namespace content
