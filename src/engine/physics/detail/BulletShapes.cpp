/*
 * Builds Bullet shapes from the engine's geometry and tests two geometries for overlap. Simple
 * kinds map to one convex shape; a mesh becomes its hull when simulated and a triangle mesh
 * otherwise. The overlap test instead splits meshes into triangles until only convex pairs are
 * left.
 */
#include "engine/physics/detail/BulletShapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/detail/BulletMath.h"

namespace engine::physics {
namespace {

using Kind = Geometry::Kind;

constexpr float kHullMargin = 0.01f;

/// A triangle shape that owns its triangles.
class MeshShape final : public btBvhTriangleMeshShape {
public:
    // The base is initialised first, so it gets the raw pointer before the move empties
    // `triangles`. Bullet doesn't take ownership of it, hence the member.
    explicit MeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : btBvhTriangleMeshShape(triangles.get(), true), _triangles(std::move(triangles)) {}

private:
    std::unique_ptr<btTriangleMesh> _triangles;
};

std::unique_ptr<btConvexShape> MakeConvex(const Geometry& geometry) {
    const Vec3 size = geometry.size;
    const auto& c = geometry.corners;
    switch (geometry.kind) {
        case Kind::Box: return std::make_unique<btBoxShape>(ToBullet(size));
        case Kind::Cylinder: return std::make_unique<btCylinderShape>(btVector3(size.x, size.y, size.x));
        case Kind::Triangle: return std::make_unique<btTriangleShape>(ToBullet(c[0]), ToBullet(c[1]), ToBullet(c[2]));
        case Kind::Capsule:
            // `size.y` is half the distance between the end centres, and Bullet wants all of it: a
            // radius of 0.3 and a `size.y` of 0.5 make a capsule 1.6 tall. With no distance it is
            // a sphere.
            if (size.y == 0) return std::make_unique<btSphereShape>(size.x);
            return std::make_unique<btCapsuleShape>(size.x, size.y * 2);
        case Kind::Mesh: break;
    }
    auto hull = std::make_unique<btConvexHullShape>();
    // Points go in without updating the cached box, which is computed once at the end. The margin
    // is set before that, as the box includes it.
    for (const Vec3 vertex : geometry.mesh->vertices) hull->addPoint(ToBullet(vertex * size), false);
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    return hull;
}

bool PiecesOverlap(const Geometry& a, const Geometry& b) {
    // Capsules are measured directly, and touching counts as overlap.
    if (a.kind == Kind::Capsule) return Measure(Capsule::Of(a), b).distance <= 0;
    if (b.kind == Kind::Capsule) return PiecesOverlap(b, a);
    const auto first = MakeConvex(a);
    const auto second = MakeConvex(b);
    // Without margins the solver compares the true faces, not rounded or swollen ones.
    first->setMargin(0);
    second->setMargin(0);
    btGjkEpaSolver2::sResults apart;
    // `Distance` returns true only for shapes that it finds apart, so false is read as overlap.
    return !btGjkEpaSolver2::Distance(first.get(), ToBullet(a.pose), second.get(), ToBullet(b.pose), {1, 0, 0}, apart);
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const Geometry& geometry, bool simulated) {
    if (geometry.kind != Kind::Mesh) return MakeConvex(geometry);
    // Must precede the hull branch, which reads the mesh's vertices.
    if (geometry.mesh == nullptr) return nullptr;
    if (simulated) return MakeConvex(geometry);
    auto triangles = std::make_unique<btTriangleMesh>();
    const auto corner = [&](uint32_t index) { return ToBullet(geometry.mesh->vertices[index] * geometry.size); };
    for (const auto& [a, b, c] : geometry.mesh->triangles) triangles->addTriangle(corner(a), corner(b), corner(c));
    return std::make_unique<MeshShape>(std::move(triangles));
}

bool Overlap(const Geometry& a, const Geometry& b) {
    // Puts a mesh first, if there is one. For two meshes, each triangle of the first comes back
    // here and is swapped with the second, which is then split in turn, so the recursion ends at
    // pairs of pieces.
    if (a.kind != Kind::Mesh) return b.kind == Kind::Mesh ? Overlap(b, a) : PiecesOverlap(a, b);
    std::vector<Geometry> triangles;
    // Only the pieces around the other geometry's bounds are tested, not the whole mesh.
    a.AppendPieces(b.WorldBounds(), triangles);
    return std::ranges::any_of(triangles, [&](const Geometry& triangle) { return Overlap(triangle, b); });
}

}  // namespace engine::physics
