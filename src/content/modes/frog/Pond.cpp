#include "content/modes/frog/Pond.h"

#include "Scripts/Logic/Platform/PlatformKill.h"
#include "content/course/Scenery.h"
#include "content/course/pieces/Devices.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/StaticMerge.h"
#include "engine/tween/Ease.h"

namespace content {
namespace {

using namespace palette;

constexpr Color kSapwood = Color::Hex(0xF3D29A);

Color Leaf(int serial) {
    constexpr Color kLeaves[] = {Color::Hex(0x6FD45A), Color::Hex(0x98DE4E), Color::Hex(0x52CC70)};
    return kLeaves[static_cast<size_t>(serial) % std::size(kLeaves)];
}

Color Petals(int serial) {
    constexpr Color kPetals[] = {Color::Hex(0xFF8FC7), Color::Hex(0xFFF0F6), Color::Hex(0xC79BFF)};
    return kPetals[static_cast<size_t>(serial) % std::size(kPetals)];
}

void Reeds(ModelBuilder& model, RandomGenerator& random) {
    for (int i = 0; i < 5; ++i) {
        const float height = random.Range(1.8f, 3.0f);
        const Vec2 foot = random.InsideUnitCircle() * 0.5f;
        model.At({foot.x, 0, foot.y}, Euler(random.Range(3.0f, 16.0f), 72.0f * static_cast<float>(i), 0));
        model.Cone(kZero, 0.09f, height, Pond::kStalk).Gradient(kGrass).Sides(3).Sway(0.12f);
        if (i < 2) model.Ellipsoid(kUp * height * 0.8f, {0.13f, 0.36f, 0.13f}, Pond::kBark).Sides(6).Sway(0.1f);
    }
    model.At();
}

void Stump(ModelBuilder& model, float radius) {
    model
        .Lathe(kZero,
               {{0, -3.4f},
                {radius * 0.4f, -3.2f},
                {radius * 0.9f, -1.5f},
                {radius, -0.1f},
                {radius - 0.2f, -0.02f},
                {0, -0.02f}},
               Pond::kBark.Shaded(0.7f))
        .Gradient(Pond::kBark)
        .Sides(18)
        .Faceted();
    for (int ring = 0; ring < 3; ++ring) {
        const auto inward = static_cast<float>(ring);
        model
            .Cone(kDown * 0.02f, radius - 0.3f - 0.5f * inward, 0.02f + 0.008f * inward,
                  kSapwood.Shaded(ring == 1 ? 0.88f : 1), radius - 0.32f - 0.5f * inward)
            .Sides(18);
    }
}

void AddSky(SceneObject& root) {
    SceneObject& sky = root.AddChild("Sky", kZero, Euler(52, 100, 0));
    const Color haze = Color::Hex(0xC4EEF2);
    sky.Add<Environment>(Atmosphere{.skyTop = Color::Hex(0x2E96FF),
                                    .skyHorizon = haze,
                                    .skyBottom = haze,
                                    .ambientSky = Color::Hex(0xAAB8C8),
                                    .ambientGround = Color::Hex(0x8FA8A0),
                                    .fogColor = haze,
                                    .fogDensity = 0.0052f});
    sky.Add<Light>();
}

void AddWater(SceneObject& root, Vec3 centre) {
    constexpr float kSide = 400, kDepth = 8, kWading = 0.1f;
    SceneObject& water = root.AddChild("Water", centre);
    ModelBuilder surface;
    surface.Box(kDown * 0.05f, {kSide, 0.1f, kSide}, kWhite, 0).Sides(4);
    water.Add<MeshRenderer>(surface.Build(), Material::Make({.color = Color::Hex(0x1FA9C9), .shader = Shader::Water}))
        .castShadows = false;
    water.Add<Game::PlatformWater>();
    SceneObject& depths = AddTrigger(water, kDown * (kDepth + kWading), {kSide, kDepth, kSide}).object;
    depths.tag = "Kill";
    depths.Add<TouchCue>("Sounds/Splash");
}

/// Wooded hills all round, too far off to be reached.
void AddBanks(SceneObject& scenery, Vec3 centre, float radius, RandomGenerator& random) {
    constexpr int kHills = 26;
    ModelBuilder land;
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
            const Vec3 way = Euler(random.Range(-70.0f, -15.0f), random.Range(110.0f, 250.0f), 0) * kForward;
            model.At(way * size * 0.93f, kNoRotation, random.Range(4.0f, 6.5f));
            const Color leaves = tree == 0 && i % 3 == 0 ? Petals(0) : Leaf(i + tree).Shaded(0.85f);
            model.Cone(kZero, 0.16f, 1, Pond::kBark, 0.1f).Sides(4);
            model.Ball(kUp * 1.5f, 0.85f, leaves.Shaded(0.7f)).Gradient(leaves).Sides(8);
        }
        const Quat bearing = Euler(0, 360.0f * static_cast<float>(i) / kHills, 0);
        SceneObject& hill = scenery.AddChild("Hill", centre + bearing * kForward * (radius + size.z), bearing);
        hill.Add<MeshRenderer>(model.Build()).castShadows = false;
    }
}

/// Where a stalk from `top` can reach the water without passing through a lower part of the course.
Vec3 FindFoot(Vec3 top, float radius, std::span<const Vec3> footprint) {
    constexpr float kClearance = 5, kHeadroom = 7, kStride = 2;
    constexpr int kBearings = 8, kTries = 6 * kBearings;
    for (int i = kBearings - 1; i < kTries; ++i) {
        const Vec3 foot = top + Euler(0, 360.0f * static_cast<float>(i) / kBearings, 0) * kForward * kStride *
                                    static_cast<float>(i / kBearings);
        const auto isInTheWay = [&](Vec3 point) {
            return point.y < top.y - kHeadroom && Length(Flat(point - foot)) < kClearance + radius;
        };
        if (std::ranges::none_of(footprint, isInTheWay)) return {foot.x, Pond::kWaterLevel, foot.z};
    }
    return {top.x, Pond::kWaterLevel, top.z};
}

void GrowStalk(SceneObject& scenery, const Rooted& plant, std::span<const Vec3> footprint) {
    const Vec3 top = plant.transform.Position() + kDown * (plant.radius + 0.25f);
    if (top.y < Pond::kWaterLevel) return;
    const Vec3 way = FindFoot(top, plant.radius, footprint) - top;
    std::vector<Vec3> points;
    for (const float down : {0.0f, 0.08f, 0.2f, 0.36f, 0.6f, 1.02f}) {
        points.push_back(Flat(way) * Evaluate(Ease::InOutSine, Clamp01(down * 2)) + kUp * way.y * down);
    }
    if (Flat(way) == kZero) points = {points.front(), points.back()};
    ModelBuilder model;
    model.Tube(std::move(points), plant.radius, plant.radius * 1.3f, plant.color).Sides(plant.radius > 0.4f ? 7 : 4);
    scenery.AddChild("Stalk", top).Add<MeshRenderer>(model.Build()).castShadows = false;
}

}  // namespace

void LilyPad(ModelBuilder& model, float radius, int serial) {
    const Color leaf = Leaf(serial);
    const auto paint = [=](Vec3 point, Vec3 normal) {
        return normal.y > 0.9f ? Lerp(Lerp(leaf, kYellow, 0.35f), leaf, Length(Flat(point)) / radius)
                               : leaf.Shaded(0.72f);
    };
    model
        .Lathe(kZero, {{0, -0.55f}, {radius - 0.1f, -0.22f}, {radius + 0.06f, 0.1f}, {radius - 0.12f, 0}, {0, 0}}, leaf)
        .Paint(paint)
        .Sides(radius > 3 ? 24 : 16);
    model.Cone({0, 0.005f, 0}, 0.05f, radius * 0.85f, leaf.Shaded(0.8f))
        .Scale({1, 1, 0.3f})
        .Turn(90, 0, 0)
        .Sides(3)
        .Around(7)
        .Fine();
}

void FallenLog(ModelBuilder& model, Vec3 top, float radius, float length, Color bark) {
    model.Cylinder(top + Vec3(0, -radius, -length / 2), radius, length, bark)
        .Turn(90, 0, 0)
        .Paint([bark](Vec3, Vec3 normal) { return std::abs(normal.y) > 0.9f ? kSapwood : bark; })
        .Sides(8);
}

void Lotus(ModelBuilder& model, Vec3 base, float size, Color petals) {
    const std::vector<Vec2> petal = {
        {0, -0.5f * size}, {-0.24f * size, 0.05f * size}, {0, 0.5f * size}, {0.24f * size, 0.05f * size}};
    for (const float lean : {62.0f, 28.0f}) {
        model.At(base, Euler(0, lean, 0));
        model.Cushion(Euler(lean, 0, 0) * kUp * size * 0.52f, petal, 0.08f * size, Lerp(petals, kWhite, 0.6f))
            .Gradient(petals)
            .Turn(lean, 0, 0)
            .Glow(0.3f)
            .Around(6);
    }
    model.Ball(kUp * size * 0.3f, size * 0.17f, kYellow).Sides(6).Glow(0.4f).Fine();
    model.At();
}

void Toadstool(ModelBuilder& model, Vec3 base, float size, Color cap) {
    model.At(base, kNoRotation, size);
    model.Cone(kZero, 0.2f, 0.7f, kCream, 0.14f).Sides(6);
    Shape& head = model.Ellipsoid(kUp * 0.75f, {0.55f, 0.32f, 0.55f}, cap).Sides(9);
    model.Spot(head, {0, 0.8f, 0.7f}, Vec2(17), kWhite).Sides(5).Around(4).Fine();
    model.At();
}

void Pond::Floor(ModelBuilder& model, const Slab& slab, int serial) const {
    if (slab.round) return LilyPad(model, slab.size.x / 2, serial);
    constexpr float kGirth = 0.72f, kProud = 0.04f;
    const float count = std::max(std::round(slab.size.x / kGirth), 1.0f);
    const float girth = slab.size.x / count;
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const float x = girth * (static_cast<float>(i) + 0.5f) - slab.size.x / 2;
        const bool isOdd = (i + serial) % 2 != 0;
        FallenLog(model, {x, kProud, 0}, girth * 0.55f, slab.size.y + (isOdd ? 0.14f : 0),
                  Lerp(kBark, kEarth, isOdd ? 0.5f : 1));
    }
    for (const float end : {-1.0f, 1.0f}) {
        model
            .Box({0, kProud - girth * 0.53f, end * (slab.size.y / 2 - 0.4f)},
                 {slab.size.x + 0.12f, girth * 1.1f, 0.14f}, kStalk, 0)
            .Sides(4)
            .Fine();
    }
}

void Pond::Block(ModelBuilder& model, Vec3 size, int serial) const {
    model.Box(kUp * size.y / 2.0f, size, Color::Hex(0x8E93AD), 0.2f).Gradient(Leaf(serial));
}

void Pond::CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const {
    const bool isStump = index % 2 == 0;
    isStump ? Stump(model, radius) : LilyPad(model, radius, index);
    int planted = 0;
    for (const float bearing : {-100.0f, 105.0f, -135.0f, 140.0f, -45.0f}) {
        const Vec3 direction = Euler(0, bearing, 0) * kForward;
        if (Angle(direction, entry) < 40 || planted == 3) continue;
        const Vec3 base = direction * (radius - 0.6f);
        const float size = planted++ == 0 ? 1.5f : 0.85f;
        isStump ? Toadstool(model, base, size, Accent(index + planted))
                : Lotus(model, base, size, Petals(index + planted));
    }
}

void Pond::Surround(SceneObject& root, std::span<const Vec3> footprint) const {
    constexpr float kOpenWater = 38;
    Vec3 centre = kZero;
    for (const Vec3 point : footprint) centre += Flat(point) / static_cast<float>(footprint.size());
    float reach = 0;
    for (const Vec3 point : footprint) reach = std::max(reach, Length(Flat(point) - centre));
    centre.y = kWaterLevel;
    AddSky(root);
    AddWater(root, centre);

    SceneObject& scenery = root.AddChild("Scenery");
    RandomGenerator random(11);
    AddBanks(scenery, centre, reach + kOpenWater, random);
    for (const Ref<Rooted>& plant : root.GetAllInChildren<Rooted>(Inactive::Include))
        GrowStalk(scenery, *plant, footprint);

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
        model.Cone({0.6f, 0, 0}, 0.5f, 0.06f, kStalk).Sides(7).Around(random.Range(1, 4));
    });
    onWater(26, {6, 28}, {1, 1.8f}, [&](ModelBuilder& model) { Lotus(model, kZero, 1, Petals(random.Range(0, 3))); });
    onWater(40, {7, 34}, {1.2f, 2.4f}, [&](ModelBuilder& model) { Reeds(model, random); });
    Scatter(scenery, footprint,
            {.count = 14, .distance = {50, 110}, .height = {38, 62}, .absoluteHeight = true, .scale = {4, 7}}, random,
            [&](ModelBuilder& model) { Cloud(model, random); });
    MergeStatic(scenery, 48);
}

}  // namespace content
