#pragma once

#include "content/course/CourseBuilder.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// Floating islands in a blue sky.
class SkyIslands final : public Theme {
public:
    /// A big one is a piece of cliff with turf on top.
    void Block(ModelBuilder& model, Vec3 size, int serial) const override;
    void CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const override;
    /// Adds the sky, the sun, and islands and clouds all round the course.
    static void Surround(const CourseBuilder& course);
};

}  // namespace content
