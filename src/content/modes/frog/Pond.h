#pragma once

#include "content/course/CourseBuilder.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// Lily pads and log rafts that climb above a pond. Its water kills, and lies under everything.
class Pond final : public Theme {
public:
    static constexpr float kWaterLevel = -1;
    static constexpr Color kStalk = Color::Hex(0x3E9B55);
    static constexpr Color kBark = Color::Hex(0x96613C);

    /// A lily pad when round, else a raft of logs.
    void Floor(ModelBuilder& model, const Slab& slab, int serial) const override;
    void Block(ModelBuilder& model, Vec3 size, int serial) const override;
    void CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const override;

    /// The sky, the water, its plants and banks, and a stalk under every `Rooted` object of the course.
    static void Surround(const CourseBuilder& course);
};

/// Marks a floor that grows out of the pond.
struct Rooted final : Component {
    Rooted(float stalkRadius, Color stalkColor) : radius(stalkRadius), color(stalkColor) {}

    float radius;
    Color color;
};

}  // namespace content
