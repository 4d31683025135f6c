#pragma once

#include "content/course/Theme.h"

namespace content {

/// Carved stone on columns that rise out of the dark. Floors shine a little, so that they read in any light.
class Temple final : public Theme {
public:
    void Floor(ModelBuilder& model, const Slab& slab, int serial) const override;
    void Block(ModelBuilder& model, Vec3 size, int serial) const override;
    void CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const override;
};

// The kinds of piece that need the monkey's moves or the temple's devices.
void RegisterVines();
void RegisterCreepers();
void RegisterElevators();
void RegisterLairs();

}  // namespace content
