/*
 * Gathers quads into one flat array of corners, split into runs: BeginQuads opens a run if it can
 * be seen, and AddQuad extends the latest.
 */
#include "engine/render/DrawList.h"

namespace engine {

bool DrawList::BeginQuads(const Texture& texture, const Bounds& bounds, bool overWorld) {
    if (!view.Sees(bounds)) return false;
    quads.push_back({&texture, corners.size(), 0, view.DistanceTo(bounds), overWorld});
    return true;
}

void DrawList::AddQuad(const std::array<Vec3, 4>& points, const Rect& uv, Color color, bool additive) {
    Pixel pixel = Pixel::From(color).Premultiplied();
    // Cleared only after premultiplying, which would otherwise turn the colour black.
    if (additive) pixel.a = 0;
    const Vec2 low = uv.Min();
    const Vec2 high = uv.Max();
    const std::array<Vec2, 4> uvs{low, {high.x, low.y}, high, {low.x, high.y}};
    for (size_t i = 0; i < points.size(); ++i) corners.push_back({points[i], uvs[i], pixel});
    // Needs an open run, so add quads only after BeginQuads has returned true.
    quads.back().cornerCount += points.size();
}

void DrawList::AddQuad(Vec3 center, Vec3 right, Vec3 up, const Rect& uv, Color color, bool additive) {
    AddQuad({center - right - up, center + right - up, center + right + up, center - right + up}, uv, color, additive);
}

}  // namespace engine
