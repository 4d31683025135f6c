#pragma once

#include "content/course/CourseBuilder.h"

namespace content {

/// A farm in late sun. The course is made of hay and planks, and winds up over the yard to the top of a windmill.
class Farm final : public Theme {
public:
    /// A walkable step below the first checkpoint.
    static constexpr float kGroundLevel = -0.3f;

    void Floor(ModelBuilder& model, const Slab& slab, int serial) const override;
    void Block(ModelBuilder& model, Vec3 size, int serial) const override;
    void CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const override;
    /// Adds the sky, the fenced yard as the course's start area, what holds the course up, and the country all round.
    static void Surround(const CourseBuilder& course);
};

}  // namespace content
