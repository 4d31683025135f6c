/*
 * Turns a row of points into one textured quad for each segment, widened at right angles to both
 * the line and the sight line, with all points read through `WorldPoint`.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/BoundsBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeAtlas.h"

namespace engine {

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return worldSpace ? points[index] : transform.PointToWorld(points[index]);
}

Bounds LineRenderer::WorldBounds() const {
    BoundsBuilder box;
    // Half the width on every axis, since the ribbon may turn any way to face the camera.
    for (size_t i = 0; i < points.size(); ++i) box.Add(WorldPoint(i), Vec3(width / 2));
    return box.ResultOr(transform.Position());
}

void LineRenderer::Submit(DrawList& list) const {
    if (points.size() < 2 || !list.BeginQuads(ShapeAtlas::GetTexture(), WorldBounds())) return;
    // A slice down the middle of the disc: solid, with soft edges.
    const Rect slice{ShapeAtlas::UvOf(ParticleShape::Disc).Center().x, 0, 0, 1};
    // An inner point's tangent runs from the point before to the one after: of 3 points, the
    // middle one uses point 2 minus point 0. Both quads that meet there get the same side, so
    // their edges join without a gap.
    const auto sideAt = [&](size_t i) {
        const Vec3 tangent = WorldPoint(std::min(i + 1, points.size() - 1)) - WorldPoint(i > 0 ? i - 1 : 0);
        return Normalized(Cross(tangent, WorldPoint(i) - list.view.position)) * (width / 2);
    };
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = WorldPoint(i - 1);
        const Vec3 to = WorldPoint(i);
        const Vec3 fromSide = sideAt(i - 1);
        const Vec3 toSide = sideAt(i);
        list.AddQuad({from - fromSide, to - toSide, to + toSide, from + fromSide}, slice, color);
    }
}

}  // namespace engine
