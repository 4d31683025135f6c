// All of the forest that is not the course.
#include "content/course/Outdoors.h"
#include "content/course/Perils.h"
#include "content/course/Scenery.h"
#include "content/course/StartArea.h"
#include "content/modes/deer/AutumnForest.h"
#include "content/modes/deer/ForestProps.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StaticMerge.h"

namespace content {
namespace {

using namespace forest;

// Neighbours stand closer than two of these radii (see `kPitch`), so their tops overlap in plan
// and leave no gaps.
constexpr float kBluffRadius = 8;
// The block has to reach below the water. Distance and chance alone can lift a top by 22 * 0.5 +
// 2.5 = 13.5 m, which leaves 12.5 m for the course's own height and the river's level.
constexpr float kBluffDepth = 26;

/// One block of the banks, with its trees; its top is at the origin.
ModelBuilder Bluff(int serial) {
    // Seeded by the serial, so that a serial gives the same block each time.
    RandomGenerator random(serial);
    ModelBuilder model;
    // Pairs of radius and height, from the foot up: 10 m wide of the axis at the bottom, 7.44 m
    // just under the turf.
    const std::vector<Vec2> face = {{kBluffRadius * 1.25f, -kBluffDepth},
                                    {kBluffRadius * 1.1f, -9},
                                    {kBluffRadius * 0.98f, -5.5f},
                                    {kBluffRadius * 1.02f, -3},
                                    {kBluffRadius * 0.93f, -0.5f}};
    model.Lathe(kZero, face, kWetRock.Shaded(0.7f)).Gradient(kRock).Sides(9).Roughen(0.45f, serial).Faceted();
    const Color turf = Lerp(kTurf, Leaves(serial), 0.35f);
    // The cap starts at -1.2, below the rock's upper end at -0.5, and bulges out past it, which
    // hides the open rim. It closes on the axis 0.3 m above the origin.
    model.Lathe(kZero, {{kBluffRadius * 0.9f, -1.2f}, {kBluffRadius, -0.6f}, {kBluffRadius * 0.9f, 0}, {0, 0.3f}}, turf)
        .Sides(9);
    constexpr int kTrees = 4;
    for (int i = 0; i < kTrees; ++i) {
        // A quarter turn apart, give or take 25°, so two neighbours never come closer than 40°.
        const Quat bearing = Euler(0, 360.0f * static_cast<float>(i) / kTrees + random.Range(-25.0f, 25.0f), 0);
        // One tree of the four is a fir, because `i + serial` runs through four consecutive
        // numbers and just one of them divides by 4. For serial 1 that is the last tree, i = 3.
        model.At(bearing * kForward * random.Range(2.8f, 5.6f), kNoRotation, random.Range(1.4f, 2.3f));
        (i + serial) % 4 == 0 ? Fir(model) : Maple(model, Leaves(random.Range(0, 100)));
    }
    return model;
}

/// Water that falls from the +z edge of a bluff of that height.
void AddWaterfall(SceneObject& bluff, float height) {
    constexpr float kLip = kBluffRadius + 0.3f;
    // The bluff's origin is its top, so the foot lies `height` straight below that level. At z =
    // 8.3 + 2.2 = 10.5 it clears the rock, whose own foot has a radius of about 10.
    const Vec3 foot(0, -height, kLip + 2.2f);
    ModelBuilder model;
    // Three strands, white in the middle. The outer ones start 1.1 m to each side and land 1.43 m
    // out, so the fall widens on its way down.
    for (const float x : {-1.1f, 0.0f, 1.1f}) {
        const Color water = x == 0 ? kFoam : Color::Hex(0x9BDFF5);
        model
            .Tube({{x, -0.1f, kLip - 4}, {x, -0.3f, kLip - 0.4f}, {x, -2, kLip + 0.8f}, foot + kRight * x * 1.3f}, 0.6f,
                  0.9f, water)
            .Sides(5)
            .Glow(0.6f);
    }
    model.Ellipsoid(foot, {3.2f, 0.7f, 2.2f}, kWhite).Sides(8).Glow(0.6f);
    bluff.AddChild("Waterfall").Add<MeshRenderer>(model.Build()).castShadows = false;
    bluff.AddChild("Spray", foot)
        .Add<ParticleSystem>(ParticleSettings{.shape = ParticleShape::Puff,
                                              .rate = 7,
                                              .loop = true,
                                              .lifetime = {0.9f, 1.4f},
                                              .size = {1.4f, 2.4f},
                                              .spread = {0, 50},
                                              .box = {4, 0, 2}});
}

/// Bluffs on a staggered grid, wherever that is near the course but clear of it. They rise away from the river.
void AddBanks(SceneObject& scenery, std::span<const Vec3> footprint) {
    // Distances are from a bluff's centre to the nearest point of the footprint. At 19 m, a top
    // with a radius of 8 still leaves some 11 m of open water beside the course.
    constexpr float kPitch = 12.5f, kNearest = 19, kFarthest = 41, kSlope = 0.5f;
    constexpr int kKinds = 8, kBluffsToAFall = 9;
    // Each kind is built once, in near and far detail, and shared by the bluffs that draw it.
    std::vector<std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>>> kinds;
    for (int i = 0; i < kKinds; ++i) {
        const ModelBuilder model = Bluff(i);
        kinds.emplace_back(model.Build(), model.Build(ModelBuilder::kFarDetail));
    }

    RandomGenerator random(5);
    const Bounds land = YardAround(footprint, 0, kFarthest);
    const Vec2 half(land.extents.x, land.extents.z), corner = Vec2(land.center.x, land.center.z) - half;
    // One more than the number of whole steps, so that both ends get a bluff: 100 m / 12.5 + 1 = 9
    // columns, the last at 100 m.
    const Vec2Int cells(2.0f * half / kPitch + 1.0f);
    for (int cell = 0, onTheShore = 0; cell < cells.x * cells.y; ++cell) {
        const int row = cell / cells.x;
        // Odd rows shift by half a step. With 9 columns, cell 10 is row 1, column 1, and lies at
        // (1.5, 1) * 12.5 = (18.75, 12.5) from the corner.
        const Vec2 at = corner + Vec2(static_cast<float>(cell % cells.x) + 0.5f * (row % 2), row) * kPitch;
        const Vec3 centre(at.x, 0, at.y);
        // Nearest in plan, whatever the heights. The footprint must not be empty, since
        // `std::ranges::min` has no result for an empty range.
        const Vec3 near = std::ranges::min(footprint, {}, [&](Vec3 point) { return SqrLength(Flat(point - centre)); });
        const float inland = Length(Flat(near - centre)) - kNearest;
        if (inland < 0 || inland > kFarthest - kNearest) continue;

        // Follows the course at 0.6 of its height and climbs half a metre for each metre inland.
        // Beside a point 10 m up, a bluff 6 m inland gets 6 + 3 = 9 m, then -1 to 2.5 m by chance.
        const float top = near.y * 0.6f + inland * kSlope + random.Range(-1.0f, 2.5f);
        // Turned to face the course, which also points the +z edge, where a waterfall goes, at the
        // player's route.
        SceneObject& bluff = scenery.AddChild("Bluff", centre + kUp * top, LookRotation(Flat(near - centre)));
        const auto& [mesh, farMesh] = kinds[random.Range(0, kKinds)];
        MeshRenderer& renderer = bluff.Add<MeshRenderer>(mesh);
        renderer.farMesh = farMesh;
        renderer.farDistance = 34;
        renderer.castShadows = renderer.receiveShadows = false;
        // The count goes up only for bluffs within 6.25 m of the shore line, as `&&` skips the
        // increment for the rest. The 9th, 18th and so on get a fall, as tall as their top stands
        // above the river.
        if (inland < kPitch / 2 && ++onTheShore % kBluffsToAFall == 0)
            AddWaterfall(bluff, top - AutumnForest::kRiverLevel);
    }
}

/// Deep, fast and cold, so that nobody would paddle in it.
constexpr Color kRapids = Color::Hex(0x1B5674);

/// Foam that races across the way of the course, and posts that warn of it.
void AddWhiteWater(SceneObject& root, SceneObject& scenery, std::span<const Vec3> footprint) {
    constexpr float kClearance = 0.8f;
    RandomGenerator random(23);
    // A quarter turn from the line between the course's first and last points, so the water runs
    // across the way the player goes.
    const Vec3 flow = Euler(0, 90, 0) * Flat(footprint.back() - footprint.front());
    const auto spots = [&](int count, Vec2 distance) {
        return SpotsOnWater(root, footprint, AutumnForest::kRiverLevel, kClearance,
                            {.count = count, .distance = distance}, random);
    };
    // Thickest along the course, where the eye is.
    std::vector<Vec3> foam = spots(340, {1.8f, 7});
    std::ranges::copy(spots(140, {7, 13}), std::back_inserter(foam));
    AddRapids(root, foam, flow, random);
    AddWarningPosts(scenery, spots(24, {4.5f, 7.5f}), footprint);
}

}  // namespace

void AutumnForest::Surround(const CourseBuilder& course) {
    SceneObject& root = course.root;
    const std::vector<Vec3> footprint = course.Footprint();
    // One colour for the horizon, the lower sky and the fog, so that distant banks fade into the
    // sky without an edge.
    const Color haze = Color::Hex(0xFFE3BC);
    const Atmosphere air{.skyTop = Color::Hex(0x4FA3F5),
                         .skyHorizon = haze,
                         .skyBottom = haze,
                         .dapple = 0.35f,
                         .dappleSize = 4,
                         .ambientSky = Color::Hex(0xB4AECB),
                         .ambientGround = Color::Hex(0xA08E92),
                         .fogColor = haze,
                         .fogDensity = 0.0115f};
    AddSky(root, 46, 40, air).color = Color::Hex(0xFFE9C2);

    // The water's margin is about twice that of the banks (41 m), so its border lies well behind
    // them.
    constexpr float kMargin = 80, kWading = 0.5f;
    const Bounds river = YardAround(footprint, kRiverLevel, kMargin);
    AddOpenWater(root, river.center, 2.0f * Vec2(river.extents.x, river.extents.z), kRapids, kWading);
    SceneObject& scenery = root.AddChild("Scenery");
    AddBanks(scenery, footprint);
    AddWhiteWater(root, scenery, footprint);
    RandomGenerator random(11);
    // The foam is a thin disc at the rock's origin. `Scatter` gets the river's level as an
    // absolute height, which puts that origin, and so the foam, on the surface.
    const auto boulder = [&](ModelBuilder& model) {
        Rock(model, Lerp(kRock, kWetRock, random.Range(0.2f, 0.8f)), random.Range(0, 100));
        model.Cylinder(kZero, 0.66f, 0.02f, kFoam).Sides(9).Glow(0.4f);
    };
    Scatter(scenery, footprint,
            {.count = 110,
             .distance = {6, 13},
             .height = Vec2(kRiverLevel),
             .absoluteHeight = true,
             .scale = {1, 3},
             .detail = 1},
            random, boulder);
    // Comes last, once the bluffs, posts and boulders all hang from `scenery`.
    MergeStatic(scenery, 25);
}

void AutumnForest::FitCamera(Camera& camera) {
    // Where the haze has hidden nearly everything.
    camera.farClip = 150;
    // A child of the camera, so the leaves fall in view wherever the player goes. The box they
    // start from is 5 m above it and 14 m ahead.
    camera.object.AddChild("FallingLeaves", {0, 5, 14})
        .Add<ParticleSystem>(ParticleSettings{.shape = ParticleShape::Square,
                                              .rate = 14,
                                              .loop = true,
                                              .lifetime = {4, 6},
                                              .speed = {0.9f, 1.6f},
                                              .size = {0.12f, 0.2f},
                                              .spin = {-160, 160},
                                              .colors = {std::begin(kLeaves), std::end(kLeaves)},
                                              .direction = kDown,
                                              .spread = {10, 45},
                                              .box = {26, 6, 18}});
}

}  // namespace content
