#pragma once

#include <deque>

#include "content/course/Route.h"
#include "content/course/Theme.h"
#include "engine/core/JsonAsset.h"
#include "engine/render/MeshRenderer.h"

namespace content {

class CourseBuilder;

/// What a kind of piece works with while it lays itself down. Its space has the origin on the near edge of its first
/// floor, with the course running along +z. Whatever it puts under `root` is merged into the still scenery, except
/// for the objects made by `Device`.
class Piece {
public:
    /// An object that moves, hides or changes.
    SceneObject& Device(std::string name, Vec3 position = kZero);
    /// A solid floor in the theme's look whose top is centred on `top`.
    SceneObject& Floor(Vec3 top, const Slab& slab, float yaw = 0);
    /// A solid wall or pillar in the theme's look that stands on `base`.
    SceneObject& Block(Vec3 base, Vec3 size);
    /// A floor with a step of the route in its middle.
    RouteStep& FloorStep(Vec3 top, const Slab& slab, float yaw = 0);

    /// Adds the next step of the route: on an object, which may move, or at a point. It stays valid.
    RouteStep& Step(SceneObject& on, Vec2 size);
    RouteStep& Step(Vec3 point, Vec2 size = {1, 1});
    /// A bare transform, for a step's `aim`.
    Transform& Marker(Vec3 point);
    /// Says where the piece ends: on the far edge of its last floor, heading `turn` degrees to the right.
    void End(Vec3 exit, float turn = 0);

    /// A positive number from the piece's entry in the course.
    [[nodiscard]] float Size(std::string_view key, float fallback) const;
    [[nodiscard]] int Count(std::string_view key, int fallback) const;
    /// The next number for `Theme::Accent` and its like.
    int NextSerial();

    /// The piece's entry in the course.
    const JsonAsset& json;
    const Theme& theme;
    SceneObject& root;
    /// Still decoration without colliders, drawn when the piece is done.
    ModelBuilder decor;

private:
    friend class CourseBuilder;
    Piece(CourseBuilder& course, const JsonAsset& entry, SceneObject& object);

    CourseBuilder& _course;
};

/// A kind of piece is a resource under the name that courses give as "kind".
struct PieceKind {
    static void Register(std::string name, std::function<void(Piece&)> lay);

    std::function<void(Piece&)> lay;
};

/// Gives `object` the model, with a cheaper one for the distance.
MeshRenderer& Show(SceneObject& object, const ModelBuilder& model, std::shared_ptr<Material> material = {});
/// Gives `object` the collider of a slab whose top is at its origin.
void MakeSolid(SceneObject& object, const Slab& slab);

}  // namespace content
