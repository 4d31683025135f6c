#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

/// An unlit ribbon through points, turned to face the camera.
class LineRenderer final : public Drawable {
public:
    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    std::vector<Vec3> points;
    /// Otherwise the points are in the object's space.
    bool worldSpace = true;
    float width = 0.08f;
    Color color;

private:
    [[nodiscard]] Vec3 WorldPoint(size_t index) const;
};

}  // namespace engine
