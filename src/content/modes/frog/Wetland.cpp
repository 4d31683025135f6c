// All of the pond that is not the course.
#include "content/course/Outdoors.h"
#include "content/course/Perils.h"
#include "content/course/Scenery.h"
#include "content/modes/frog/Pond.h"
#include "content/modes/frog/PondProps.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticMerge.h"
#include "engine/tween/Ease.h"

namespace content {
namespace {

using namespace palette;
using namespace pond;

void AddDaylight(SceneObject& root) {
    // The horizon, the lower sky and the fog share this colour, so that far land fades into the
    // sky without an edge.
    const Color haze = Color::Hex(0xC4EEF2);
    const Atmosphere air{.skyTop = Color::Hex(0x2E96FF),
                         .skyHorizon = haze,
                         .skyBottom = haze,
                         .ambientSky = Color::Hex(0xAAB8C8),
                         .ambientGround = Color::Hex(0x8FA8A0),
                         .fogColor = haze,
                         .fogDensity = 0.0052f};
    AddSky(root, 52, 100, air);
}

/// Wooded hills all round, too far off to be reached.
void AddBanks(SceneObject& scenery, Vec3 centre, float radius, RandomGenerator& random) {
    constexpr int kHills = 26;
    ModelBuilder land;
    // The profile runs inwards and ends 1 below the centre's height, which the caller sets to the
    // water level. The shore therefore comes out of the water about 17 beyond the radius, with no
    // visible edge.
    land.Lathe(kZero, {{radius + 380, 0}, {radius + 150, 22}, {radius + 70, 3}, {radius + 24, 2}, {radius + 14, -1}},
               Color::Hex(0x4DB061))
        .Gradient(kGrass)
        .Sides(kHills)
        .Roughen(1);
    scenery.AddChild("Land", centre).Add<MeshRenderer>(land.Build()).castShadows = false;
    for (int i = 0; i < kHills; ++i) {
        const Vec3 size(random.Range(20.0f, 28.0f), random.Range(6.0f, 17.0f), random.Range(16.0f, 22.0f));
        ModelBuilder model;
        model.Ellipsoid(kZero, size, Color::Hex(0x2F8F5A)).Gradient(kGrass).Sides(12);
        for (int tree = 0; tree < 3; ++tree) {
            // A negative pitch points up, and a yaw around 180 points back at the pond, so the
            // trees stand on the side of the hill that is seen.
            const Vec3 way = Euler(random.Range(-70.0f, -15.0f), random.Range(110.0f, 250.0f), 0) * kForward;
            // At 0.93 of the way to the surface the foot of the trunk is sunk into the hill.
            model.At(way * size * 0.93f, kNoRotation, random.Range(4.0f, 6.5f));
            // The first tree of every third hill is in blossom.
            const Color leaves = tree == 0 && i % 3 == 0 ? Petals(0) : Leaf(i + tree).Shaded(0.85f);
            model.Cone(kZero, 0.16f, 1, Pond::kBark, 0.1f).Sides(4);
            model.Ball(kUp * 1.5f, 0.85f, leaves.Shaded(0.7f)).Gradient(leaves).Sides(8);
        }
        const Quat bearing = Euler(0, 360.0f * static_cast<float>(i) / kHills, 0);
        // The hill's half depth is added to the distance, so its near side touches the radius
        // whatever its size.
        SceneObject& hill = scenery.AddChild("Hill", centre + bearing * kForward * (radius + size.z), bearing);
        hill.Add<MeshRenderer>(model.Build()).castShadows = false;
    }
}

/// Where a stalk from `top` can reach the water without passing through a lower part of the course.
Vec3 FindFoot(Vec3 top, float radius, std::span<const Vec3> footprint) {
    constexpr float kClearance = 5, kHeadroom = 7, kStride = 2;
    constexpr int kBearings = 8, kTries = 6 * kBearings;
    // Starting at the last bearing of ring 0 tries the spot straight below once instead of eight
    // times. After it come rings of 2, 4, 6, 8 and 10, with eight bearings each.
    for (int i = kBearings - 1; i < kTries; ++i) {
        const int ring = i / kBearings;
        const Vec3 foot = top + Euler(0, 360.0f * static_cast<float>(i) / kBearings, 0) * kForward * kStride *
                                    static_cast<float>(ring);
        const auto isInTheWay = [&](Vec3 point) {
            // Points less than 7 below the top don't count, so the floor itself and its close
            // neighbours on the climb don't push the stalk away.
            return point.y < top.y - kHeadroom && Length(Flat(point - foot)) < kClearance + radius;
        };
        if (std::ranges::none_of(footprint, isInTheWay)) return {foot.x, Pond::kWaterLevel, foot.z};
    }
    // With no free spot within 10, the stalk goes straight down.
    return {top.x, Pond::kWaterLevel, top.z};
}

void GrowStalk(SceneObject& scenery, const Rooted& plant, std::span<const Vec3> footprint) {
    // Starts the stalk below the floor's top by its own radius and a little more, so that its end
    // is hidden in the floor.
    const Vec3 top = plant.transform.Position() + kDown * (plant.radius + 0.25f);
    if (top.y < Pond::kWaterLevel) return;
    const Vec3 way = FindFoot(top, plant.radius, footprint) - top;
    std::vector<Vec3> points;
    // Shares of the way down. The last one passes 1 so that the stalk ends under the surface: with
    // a drop of 10 it goes 0.2 deeper.
    for (const float down : {0.0f, 0.08f, 0.2f, 0.36f, 0.6f, 1.02f}) {
        // The sideways part is eased and done by half the drop, so the stalk leaves the floor
        // upright and is upright again in its lower half. Points are relative to the stalk's top.
        points.push_back(Flat(way) * Evaluate(Ease::InOutSine, Clamp01(down * 2)) + kUp * way.y * down);
    }
    // A stalk with no sideways part is straight, and two points are enough for it.
    if (Flat(way) == kZero) points = {points.front(), points.back()};
    ModelBuilder model;
    model.Tube(std::move(points), plant.radius, plant.radius * 1.3f, plant.color).Sides(plant.radius > 0.4f ? 7 : 4);
    scenery.AddChild("Stalk", top).Add<MeshRenderer>(model.Build()).castShadows = false;
}

}  // namespace

// Call this once the course is laid and its Rooted marks are added, since both the footprint and
// the stalks are read here.
void Pond::Surround(const CourseBuilder& course) {
    SceneObject& root = course.root;
    const std::vector<Vec3> footprint = course.Footprint();
    constexpr float kOpenWater = 38, kSide = 400, kWading = 0.1f;
    Vec3 centre = kZero;
    // The mean of the course's points, with their heights left out. An empty footprint leaves it
    // at the origin.
    for (const Vec3 point : footprint) centre += Flat(point) / static_cast<float>(footprint.size());
    float reach = 0;
    for (const Vec3 point : footprint) reach = std::max(reach, Length(Flat(point) - centre));
    // Set after the reach is measured, since a height in the centre would add to those flat
    // distances.
    centre.y = kWaterLevel;
    AddDaylight(root);
    // Dark and still, with something in it.
    AddOpenWater(root, centre, Vec2(kSide), Color::Hex(0x1C4A4C), kWading).tag = "Kill";
    // A generator of its own, so that a change to the snappers doesn't move the scenery. Both
    // seeds are fixed, which keeps the pond the same on each build.
    RandomGenerator lurking(29);
    AddSnappers(root, SpotsOnWater(root, footprint, kWaterLevel, 2.6f, {.count = 24, .distance = {4, 9}}, lurking),
                lurking);

    SceneObject& scenery = root.AddChild("Scenery");
    RandomGenerator random(11);
    AddBanks(scenery, centre, reach + kOpenWater, random);
    // Inactive objects are included, so a floor that is switched off at this moment gets its stalk
    // too.
    for (const Ref<Rooted>& plant : root.GetAllInChildren<Rooted>(Inactive::Include))
        GrowStalk(scenery, *plant, footprint);

    // The props share one generator with the banks and the clouds, so adding or reordering a call
    // changes what is placed after it.
    const auto onWater = [&](int count, Vec2 distance, Vec2 scale, const std::function<void(ModelBuilder&)>& prop) {
        Scatter(scenery, footprint,
                {.count = count,
                 .distance = distance,
                 .height = Vec2(kWaterLevel),
                 .absoluteHeight = true,
                 .scale = scale,
                 .detail = 1},
                random, prop);
    };
    // Too small and dark to be taken for floors.
    onWater(110, {4, 30}, {0.8f, 1.4f}, [&](ModelBuilder& model) {
        // Set off from the middle, so that several leaves form a ring rather than a pile.
        model.Cone({0.6f, 0, 0}, 0.5f, 0.06f, kStalk).Sides(7).Around(random.Range(1, 4));
    });
    onWater(26, {6, 28}, {1, 1.8f}, [&](ModelBuilder& model) { Lotus(model, kZero, 1, Petals(random.Range(0, 3))); });
    onWater(40, {7, 34}, {1.2f, 2.4f}, [&](ModelBuilder& model) { Reeds(model, random); });
    Scatter(scenery, footprint,
            {.count = 14, .distance = {50, 110}, .height = {38, 62}, .absoluteHeight = true, .scale = {4, 7}}, random,
            [&](ModelBuilder& model) { Cloud(model, random); });
    // Comes last, when all the still scenery hangs under this object. The water and the snappers
    // are added to the root and stay out of it.
    MergeStatic(scenery, 48);
}

}  // namespace content
