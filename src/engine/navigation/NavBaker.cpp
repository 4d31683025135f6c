/*
 * Turns static colliders into the bytes of one Detour tile. BakeNavigationTile measures the volume
 * in cells, Rasterize draws the colliders' triangles into a height field, and Recast goes on
 * through regions and contours to polygons, which MakeTile packs with the agent's sizes. Each
 * stage reads what earlier ones made, so their order is fixed. A volume of unusable size throws,
 * while a stage that fails or finds nothing gives an empty tile.
 */
#include "engine/navigation/NavBaker.h"

#include <stdexcept>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Geometry.h"

namespace engine {
namespace {

using physics::Geometry;

constexpr float kCellHeight = 0.05f;
constexpr float kMostCells = 16e6f;
constexpr int kRoundSides = 16;
// In cells.
constexpr int kSmallestRegion = 8;
constexpr int kMergedRegion = 400;
constexpr float kEdgeError = 1.3f;
constexpr int kLongestEdge = 60;
constexpr float kDetailSpacing = 6;
constexpr int kPolygonCorners = 6;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Round shapes are taken as prisms.
std::vector<Vec3> Outline(const Geometry& piece) {
    const Vec3 size = piece.size;
    if (piece.kind == Geometry::Kind::Box) {
        // AppendTriangles relies on this direction round the y axis: with it the top triangle (up,
        // a, b) has a normal that points up. Reversed, the top would not count as walkable.
        return {{-size.x, 0, -size.z}, {-size.x, 0, size.z}, {size.x, 0, size.z}, {size.x, 0, -size.z}};
    }
    std::vector<Vec3> outline;
    outline.reserve(kRoundSides);
    // Steps of 22.5 degrees. The corners lie on the circle, so the middle of each side is about 2%
    // of the radius inside it.
    for (int i = 0; i < kRoundSides; ++i) outline.push_back(Euler(0, 360.0f * i / kRoundSides, 0) * kForward * size.x);
    return outline;
}

/// Three corners to a triangle, wound so that the cross product of its edges points outwards.
void AppendTriangles(const Geometry& piece, std::vector<Vec3>& corners) {
    const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
        for (const Vec3 corner : {a, b, c}) corners.push_back(piece.pose.ToWorld(corner));
    };
    if (piece.kind == Geometry::Kind::Triangle) {
        // Added in both windings, because only a triangle whose normal points up can be walkable,
        // and a single one may face either way.
        add(piece.corners[0], piece.corners[1], piece.corners[2]);
        return add(piece.corners[0], piece.corners[2], piece.corners[1]);
    }
    // Half the height. A capsule's rounded ends add its radius: a size.x of 0.5 and a size.y of 1
    // give 1.5.
    const Vec3 up = kUp * (piece.size.y + (piece.kind == Geometry::Kind::Capsule ? piece.size.x : 0));
    const std::vector<Vec3> outline = Outline(piece);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a = outline[i];
        const Vec3 b = outline[(i + 1) % outline.size()];
        add(up, a + up, b + up);
        add(-up, b - up, a - up);
        add(a - up, b - up, b + up);
        add(a - up, b + up, a + up);
    }
}

std::vector<Geometry> GatherPieces(const NavMesh& settings, const Bounds& volume) {
    std::vector<Geometry> pieces;
    for (const auto& collider : Physics::OverlapBox(volume.center, volume.extents, kNoRotation, settings.layers)) {
        if (!collider->Body()) collider->WorldGeometry().AppendPieces(volume, pieces);
    }
    return pieces;
}

void Rasterize(rcContext& context, const NavMesh& settings, const Bounds& volume, int climb, rcHeightfield& field) {
    std::vector<Vec3> corners;
    for (const Geometry& piece : GatherPieces(settings, volume)) AppendTriangles(piece, corners);
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec3* c = &corners[i];
        const Vec3 normal = Cross(c[1] - c[0], c[2] - c[0]);
        // Compares the slope without normalizing, so a triangle of no area gives 0 > 0 and is not
        // walkable. At 45 degrees the bound is 0.71; a 30 degree slope has 0.87 and passes.
        // Steeper triangles are still drawn, as they block the way.
        const bool walkable = normal.y > Length(normal) * std::cos(Radians(settings.maxSlopeAngle));
        rcRasterizeTriangle(&context, &c[0].x, &c[1].x, &c[2].x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field,
                            climb);
    }
}

std::vector<unsigned char> MakeTile(const NavMesh& settings, rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
    // Detour's default filter passes over polygons that have no flag set, so without this no query
    // would find any.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxStepHeight;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    const Owned<void> held(data, dtFree);
    return {data, data + size};
}

}  // namespace

std::vector<unsigned char> BakeNavigationTile(const NavMesh& settings) {
    const Bounds volume = settings.WorldBounds();
    const Vec3 low = volume.Min();
    const Vec3 high = volume.Max();
    const float cell = settings.cellSize;
    const Vec3 cells = glm::ceil(volume.Size() / cell);
    // Put as a negated test so that a NaN is refused too. A cell size of 0 makes the counts
    // infinite, which fails the upper limit.
    if (!(cells.x >= 1 && cells.z >= 1 && cells.x * cells.z <= kMostCells)) {
        throw std::invalid_argument(settings.DebugName() + ": the volume holds no cells, or too many");
    }
    // Height and radius round up and the climb rounds down, so the agent is never taken for
    // smaller or more nimble than it is. The defaults give 40, 8 and 3 cells.
    const int height = static_cast<int>(std::ceil(settings.agentHeight / kCellHeight));
    const int climb = static_cast<int>(settings.maxStepHeight / kCellHeight);
    const int radius = static_cast<int>(std::ceil(settings.agentRadius / cell));

    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, static_cast<int>(cells.x), static_cast<int>(cells.z), &low.x, &high.x,
                             cell, kCellHeight)) {
        return {};
    }
    Rasterize(context, settings, volume, climb, *field);
    // Goes before the clearance filter: it makes low obstacles on walkable ground walkable, and
    // could otherwise bring back spans with too little room above them.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // The chain stops at the first stage that fails. Erosion comes before the regions, so that the
    // polygons keep the agent's radius away from walls and a path for its centre is enough.
    const bool built = rcBuildCompactHeightfield(&context, height, climb, *field, *open) && open->spanCount > 0 &&
                       rcErodeWalkableArea(&context, radius, *open) && rcBuildDistanceField(&context, *open) &&
                       rcBuildRegions(&context, *open, 0, kSmallestRegion, kMergedRegion) &&
                       rcBuildContours(&context, *open, kEdgeError, kLongestEdge, *contours) && contours->nconts > 0 &&
                       rcBuildPolyMesh(&context, *contours, kPolygonCorners, *polygons) &&
                       rcBuildPolyMeshDetail(&context, *polygons, *open, cell * kDetailSpacing, kCellHeight, *detail);
    return built ? MakeTile(settings, *polygons, *detail) : std::vector<unsigned char>{};
}

}  // namespace engine
