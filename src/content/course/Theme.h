#pragma once

#include <span>

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// The entries of a table in turn, for ever.
template <class T, size_t Count>
constexpr const T& InTurn(const T (&table)[Count], int serial) {
    return table[static_cast<size_t>(serial) % Count];
}

/// The form of a floor: its top is level, centred on the origin.
struct Slab {
    Vec2 size{3, 3};
    float thickness = 0.7f;
    /// A disc as wide as `size.x`.
    bool round = false;
};

/// How one mode's world dresses the pieces that all modes share. Colliders are the kit's business, and so is the look
/// of whatever kills, bounces, fades, moves or can be climbed, which is the same everywhere.
class Theme {
public:
    virtual ~Theme() = default;

    /// A plain floor. `serial` counts the floors of the course, so that neighbours can differ.
    virtual void Floor(ModelBuilder& model, const Slab& slab, int serial) const;
    /// A wall or a pillar, which stands on the origin.
    virtual void Block(ModelBuilder& model, Vec3 size, int serial) const;
    /// The round place of a checkpoint, without its ring and flag. The course arrives from `entry` and leaves along
    /// +z; keep both ways and the middle clear.
    virtual void CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const;
    /// Adds whatever holds up a floor or a checkpoint that has been placed, colliders included. By default they float.
    virtual void Support(SceneObject& /*floor*/, const Slab& /*slab*/) const {}

    /// The bright colours in turn.
    static Color Accent(int serial);
};

}  // namespace content
