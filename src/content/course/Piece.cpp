/*
 * Gives a kind of piece the tools to lay itself down: floors and blocks that are seen and solid at
 * once, steps of the route, and checked numbers from its entry. Steps, serial numbers and the
 * closing cursor go to the shared `CourseBuilder`, so the order in which pieces call these methods
 * shapes the course.
 */
#include "content/course/Piece.h"

#include "content/course/CourseBuilder.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/StaticMerge.h"

namespace content {

Piece::Piece(CourseBuilder& course, const JsonAsset& entry, SceneObject& object)
    : json(entry), theme(course.theme), root(object), _course(course) {}

SceneObject& Piece::Device(std::string name, Vec3 position) {
    return root.AddChild(std::move(name), position).Add<KeepUnmerged>().object;
}

SceneObject& Piece::Floor(Vec3 top, const Slab& slab, float yaw) {
    SceneObject& floor = root.AddChild("Floor", top, Euler(0, yaw, 0));
    ModelBuilder model;
    // Floors and blocks draw on one counter for the whole course, so one added early shifts the
    // numbers of those laid after it.
    theme.Floor(model, slab, NextSerial());
    Show(floor, model);
    MakeSolid(floor, slab);
    theme.Support(floor, slab);
    return floor;
}

SceneObject& Piece::Block(Vec3 base, Vec3 size) {
    SceneObject& block = root.AddChild("Block", base);
    ModelBuilder model;
    theme.Block(model, size, NextSerial());
    Show(block, model);
    // The block stands on its origin, so the collider's centre is raised by half the height.
    block.Add<BoxCollider>(size, kUp * size.y / 2.0f);
    return block;
}

RouteStep& Piece::FloorStep(Vec3 top, const Slab& slab, float yaw) {
    constexpr float kSquareInDisc = 0.75f;
    // A step is a rectangle even on a disc: a disc 4 across gets one of 3 by 3.
    return Step(Floor(top, slab, yaw), slab.round ? Vec2(slab.size.x * kSquareInDisc) : slab.size);
}

RouteStep& Piece::Step(SceneObject& on, Vec2 size) {
    return _course.AddStep(on.transform, size);
}

RouteStep& Piece::Step(Vec3 point, Vec2 size) {
    return _course.AddStep(Marker(point), size);
}

Transform& Piece::Marker(Vec3 point) {
    return root.AddChild("Marker", point).transform;
}

void Piece::End(Vec3 exit, float turn) {
    // The exit leaves the piece's own space here. With the root heading 90 degrees, a turn of 90
    // sets the cursor to 180.
    _course.cursor = {root.transform.PointToWorld(exit), Yaw(root.transform.Forward()) + turn};
}

float Piece::Size(std::string_view key, float fallback) const {
    constexpr float kLargest = 1000;
    const float size = json.Get(key, fallback);
    // The fallback goes through the same test as a number from the entry.
    if (size <= 0 || size > kLargest) json[key].Fail("expected a number above 0, up to 1000");
    return size;
}

int Piece::Count(std::string_view key, int fallback) const {
    constexpr int kMost = 100;
    const int count = json.Get(key, fallback);
    if (count < 1 || count > kMost) json[key].Fail("expected a count from 1 to 100");
    return count;
}

int Piece::NextSerial() {
    return _course._serial++;
}

void PieceKind::Register(std::string name, std::function<void(Piece&)> lay) {
    Resources::Register<PieceKind>(std::move(name), [lay = std::move(lay)] { return PieceKind{lay}; });
}

MeshRenderer& Show(SceneObject& object, const ModelBuilder& model, std::shared_ptr<Material> material) {
    constexpr float kFarDistance = 30;
    MeshRenderer& renderer = object.Add<MeshRenderer>(model.Build(), std::move(material));
    renderer.farMesh = model.Build(ModelBuilder::kFarDetail);
    renderer.farDistance = kFarDistance;
    return renderer;
}

void MakeSolid(SceneObject& object, const Slab& slab) {
    const Vec3 centre = kDown * slab.thickness / 2.0f;
    // A round slab takes `size.x` as its diameter, and `size.y` plays no part in its collider.
    if (slab.round) {
        object.Add<CylinderCollider>(slab.size.x / 2, slab.thickness).center = centre;
    } else {
        object.Add<BoxCollider>(Vec3(slab.size.x, slab.thickness, slab.size.y), centre);
    }
}

}  // namespace content
