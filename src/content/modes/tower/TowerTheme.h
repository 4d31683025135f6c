#pragma once

#include "content/course/Theme.h"

namespace content {

/// Painted masonry, all in the colour of the floor that is being laid.
class TowerTheme final : public Theme {
public:
    void Floor(ModelBuilder& model, const Slab& slab, int serial) const override;
    void Block(ModelBuilder& model, Vec3 size, int serial) const override;
    /// A round balcony, as a checkpoint or as a landing between two pieces.
    void CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const override;

    Color color;
};

}  // namespace content
