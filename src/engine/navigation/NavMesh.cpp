/*
 * Answers where an agent can stand and which way it can go, through Detour queries on a tile from
 * BakeNavigationTile. Nearest and FindPath first call Ready, which bakes if that has not been
 * tried yet. Both use Locate to bring a point onto a polygon, since Detour's path search starts
 * from polygons and not from bare points.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavBaker.h"

namespace engine {
namespace {

constexpr int kSearchNodes = 2048;
constexpr int kLongestPath = 256;
/// How far from the mesh a destination is still brought onto it.
constexpr float kDestinationReach = 50;

}  // namespace

struct NavMesh::Baked {
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    std::optional<Place> Locate(Vec3 point, float reach) const {
        Place place;
        const Vec3 extents(reach);
        query.findNearestPoly(&point.x, &extents.x, &filter, &place.polygon, &place.point.x);
        // The reference stays 0 when no polygon is found within the box.
        return place.polygon != 0 ? std::optional(place) : std::nullopt;
    }

    // Declared before the mesh, which reads these bytes in place and, with its flags at 0, does
    // not own them: they have to outlive it and stay unmoved.
    std::vector<unsigned char> tile;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

bool NavMesh::Bake() {
    // Set whatever the outcome, so that Ready does not repeat a bake that found nothing; a direct
    // call still bakes anew.
    _bakeTried = true;
    _baked = std::make_unique<Baked>();
    std::vector<unsigned char>& tile = _baked->tile = BakeNavigationTile(*this);
    if (tile.empty() || dtStatusFailed(_baked->mesh.init(tile.data(), static_cast<int>(tile.size()), 0)) ||
        dtStatusFailed(_baked->query.init(&_baked->mesh, kSearchNodes))) {
        Log::Warning("{}: nothing in its volume can be walked on", DebugName());
        _baked.reset();
    }
    return _baked != nullptr;
}

bool NavMesh::Ready() {
    return _bakeTried ? _baked != nullptr : Bake();
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float reach) {
    const auto place = Ready() ? _baked->Locate(point, reach) : std::nullopt;
    return place ? std::optional(place->point) : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) {
    if (!Ready()) return {};
    const auto start = _baked->Locate(from, agentHeight);
    auto end = _baked->Locate(to, agentHeight);
    if (!end) end = _baked->Locate(to, kDestinationReach);
    if (!start || !end) return {};

    const dtNavMeshQuery& query = _baked->query;
    std::array<dtPolyRef, kLongestPath> polygons{};
    int count = 0;
    query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &_baked->filter, polygons.data(),
                   &count, kLongestPath);
    if (count == 0) return {};
    Vec3 last;
    // When the end cannot be reached, or lies more than 256 polygons along, the path stops at
    // another polygon. The target then becomes the nearest point on that one.
    query.closestPointOnPoly(polygons[count - 1], &end->point.x, &last.x, nullptr);
    std::vector<Vec3> corners(kLongestPath);
    int cornerCount = 0;
    query.findStraightPath(&start->point.x, &last.x, polygons.data(), count, &corners[0].x, nullptr, nullptr,
                           &cornerCount, kLongestPath);
    corners.resize(cornerCount);
    return corners;
}

}  // namespace engine
