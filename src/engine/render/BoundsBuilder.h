#pragma once

#include <optional>

#include "engine/math/Shapes.h"

namespace engine {

/// Grows a box round whatever is added.
class BoundsBuilder {
public:
    void Add(Vec3 center, Vec3 extents = kZero) {
        _low = glm::min(_low, center - extents);
        _high = glm::max(_high, center + extents);
    }
    void Add(const Bounds& bounds) { Add(bounds.center, bounds.extents); }

    /// None when nothing was added.
    [[nodiscard]] std::optional<Bounds> Result() const {
        return _low.x <= _high.x ? std::optional(Bounds::Between(_low, _high)) : std::nullopt;
    }
    [[nodiscard]] Bounds ResultOr(Vec3 point) const { return Result().value_or(Bounds{point, kZero}); }

private:
    Vec3 _low{INFINITY};
    Vec3 _high{-INFINITY};
};

}  // namespace engine
