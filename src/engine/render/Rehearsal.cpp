/*
 * Builds a small draw list by hand, without a scene: plain, faded, water and tiled materials on a
 * still triangle, then a swaying and a jointed one.
 */
#include "engine/render/Rehearsal.h"

namespace engine {
namespace {

View UnitCube() {
    return {kZero, kNoRotation, View::Orthographic(Vec2(1), -1, 1)};
}

}  // namespace

Rehearsal::Rehearsal() : list(UnitCube(), UnitCube()) {
    for (const Vec3 corner : {kZero, kUp, kRight}) _still.AddVertex({.position = corner * 0.1f});
    _still.AddTriangle(0, 1, 2);
    _swaying.Append(_still).SetSway(0.1f);

    const auto tile = std::make_shared<Texture>(2, 2);
    tile->repeat = true;
    _tiled.mainTexture = tile;

    // Two identity poses serve the jointed surface added last, which takes both as its joints.
    list.poses.assign(2, Mat4(1));
    for (const Material* material : {&_plain, &_faded, &_water, &_tiled}) Add(_still, *material);
    Add(_swaying, _plain);
    Add(_still, _plain, list.poses.size());
}

void Rehearsal::Add(const Mesh& mesh, const Material& material, size_t joints) {
    DrawList::Surface surface{.mesh = &mesh, .material = &material, .poseCount = joints};
    list.casters.push_back(surface);
    // Each surface is listed with and without shadows, to cover both ways of drawing it.
    for (const bool shadowed : {false, true}) {
        surface.shadowed = shadowed;
        (material.IsTransparent() ? list.transparent : list.opaque).push_back(surface);
    }
}

}  // namespace engine
