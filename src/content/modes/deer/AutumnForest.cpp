#include "content/modes/deer/AutumnForest.h"

#include "Scripts/Logic/Platform/PlatformKill.h"
#include "content/course/CourseBuilder.h"
#include "content/course/Scenery.h"
#include "content/course/pieces/Devices.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StaticMerge.h"

namespace content {
namespace {

using namespace palette;

constexpr Color kTimber = Color::Hex(0xF0CB8E);
constexpr Color kTurf = Color::Hex(0xB4C94A);
constexpr Color kRock = Color::Hex(0xC9A58C);
constexpr Color kWetRock = Color::Hex(0x7C6A7C);
constexpr Color kFir = Color::Hex(0x2F8F62);
constexpr Color kFoam = Color::Hex(0xE4F8FF);
constexpr Color kLeaves[] = {Color::Hex(0xFF9E2C), Color::Hex(0xFFD040), Color::Hex(0xD9534A), Color::Hex(0xF5B433),
                             Color::Hex(0xE8802F)};
constexpr float kTurfDepth = 0.4f;

Color Leaves(int serial) {
    return kLeaves[static_cast<size_t>(serial) % std::size(kLeaves)];
}

/// A broad floor is a crag; a narrow one is a boardwalk, or a stump when it is round.
bool IsCrag(const Slab& slab) {
    constexpr float kNarrowestCrag = 4.3f;
    return std::min(slab.size.x, slab.size.y) >= kNarrowestCrag;
}

void Fir(ModelBuilder& model) {
    model.Cone(kZero, 0.22f, 1, kBark, 0.18f).Sides(4).Fine();
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        model.Cone(kUp * (0.6f + tier * 0.95f), 1.25f - tier * 0.3f, 1.7f, kFir.Shaded(0.7f)).Gradient(kFir).Sides(7);
    }
}

/// A tree cheap enough for a wood.
void Maple(ModelBuilder& model, Color leaves) {
    model.Cone(kZero, 0.22f, 1.6f, kBark, 0.14f).Sides(4).Fine();
    model.Ellipsoid(kUp * 2.2f, {1.3f, 1.35f, 1.3f}, leaves.Shaded(0.75f)).Gradient(leaves).Sides(9).Glow(0.15f);
}

void Toadstool(ModelBuilder& model) {
    model.Cone(kZero, 0.14f, 0.42f, kCream, 0.1f).Sides(6);
    Shape& cap = model.Ellipsoid(kUp * 0.44f, {0.38f, 0.22f, 0.38f}, Color::Hex(0xC9485B)).Sides(9);
    model.Spot(cap, {0.7f, 0.8f, 0}, {14, 14}, kWhite).Sides(5).Around(4).Fine();
}

void Pumpkin(ModelBuilder& model) {
    model.Ellipsoid({0.16f, 0.3f, 0}, {0.27f, 0.32f, 0.24f}, kOrange).Sides(6).Around(5);
    model.Cone(kUp * 0.55f, 0.07f, 0.22f, kFir, 0.04f).Sides(4).Fine();
}

/// Fallen leaves on a floor, within `reach` of its middle along each axis.
void Litter(ModelBuilder& model, Vec2 reach, int count, int serial) {
    RandomGenerator random(serial);
    for (int i = 0; i < count; ++i) {
        const Vec3 at(random.Range(-reach.x, reach.x), 0.015f, random.Range(-reach.y, reach.y));
        model.Cushion(at, {{0, 0.24f}, {0.13f, -0.03f}, {0, -0.17f}, {-0.13f, -0.03f}}, 0.02f, Leaves(i))
            .Turn(90, random.Range(0.0f, 360.0f), 0)
            .Fine();
    }
}

void Boardwalk(ModelBuilder& model, Vec2 size, int serial) {
    constexpr float kPlank = 0.8f, kThickness = 0.3f, kJoint = 0.06f;
    const int count = std::max(1, static_cast<int>(std::round(size.y / kPlank)));
    const float pitch = size.y / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const Vec3 centre(0, -kThickness / 2, pitch * (static_cast<float>(i) + 0.5f) - size.y / 2);
        const Color wood = Lerp(kTimber, kEarth, 0.2f + 0.2f * static_cast<float>((i * 2 + serial) % 3));
        model.Box(centre, {size.x, kThickness, pitch - kJoint}, wood, 0);
    }
    model.Box({0, -0.45f, 0}, {size.x - 0.25f, 0.5f, size.y - 0.1f}, kBark, 0);
}

/// Beds of rock from `top` down to `bottom`, each a little in or out.
void Strata(ModelBuilder& model, Vec2 size, float top, float bottom) {
    constexpr float kBed = 1.5f;
    const int count = static_cast<int>(std::ceil((top - bottom) / kBed));
    for (int i = 0; i < count; ++i) {
        const float level = top - kBed * static_cast<float>(i);
        const Vec2 bed = size - (i % 2 == 0 ? 0.12f : 0.3f);
        const Color color = Lerp(kRock, kWetRock, InverseLerp(top, bottom, level) * 0.8f + (i % 2 == 0 ? 0 : 0.2f));
        model.Box(kUp * (level - kBed / 2), {bed.x, kBed + 0.2f, bed.y}, color, 0.2f).Sides(4);
    }
}

/// A tower of rock whose top is at the origin.
void Stack(ModelBuilder& model, float radius, float depth, int seed) {
    const std::vector<Vec2> profile = {{radius * 1.04f, -depth},
                                       {radius * 0.9f, -depth * 0.62f},
                                       {radius * 0.98f, -depth * 0.3f},
                                       {radius * 0.92f, -kTurfDepth / 2}};
    model.Lathe(kZero, profile, kWetRock).Gradient(kRock).Sides(10).Roughen(radius * 0.035f, seed).Faceted();
}

constexpr float kBluffRadius = 8;
constexpr float kBluffDepth = 26;

/// One block of the banks, with its trees; its top is at the origin.
ModelBuilder Bluff(int serial) {
    RandomGenerator random(serial);
    ModelBuilder model;
    const std::vector<Vec2> face = {{kBluffRadius * 1.25f, -kBluffDepth},
                                    {kBluffRadius * 1.1f, -9},
                                    {kBluffRadius * 0.98f, -5.5f},
                                    {kBluffRadius * 1.02f, -3},
                                    {kBluffRadius * 0.93f, -0.5f}};
    model.Lathe(kZero, face, kWetRock.Shaded(0.7f)).Gradient(kRock).Sides(9).Roughen(0.45f, serial).Faceted();
    const Color turf = Lerp(kTurf, Leaves(serial), 0.35f);
    model.Lathe(kZero, {{kBluffRadius * 0.9f, -1.2f}, {kBluffRadius, -0.6f}, {kBluffRadius * 0.9f, 0}, {0, 0.3f}}, turf)
        .Sides(9);
    constexpr int kTrees = 4;
    for (int i = 0; i < kTrees; ++i) {
        const Quat bearing = Euler(0, 360.0f * static_cast<float>(i) / kTrees + random.Range(-25.0f, 25.0f), 0);
        model.At(bearing * kForward * random.Range(2.8f, 5.6f), kNoRotation, random.Range(1.4f, 2.3f));
        (i + serial) % 4 == 0 ? Fir(model) : Maple(model, Leaves(random.Range(0, 100)));
    }
    return model;
}

/// Water that falls from the +z edge of a bluff of that height.
void AddWaterfall(SceneObject& bluff, float height) {
    constexpr float kLip = kBluffRadius + 0.3f;
    const Vec3 foot(0, -height, kLip + 2.2f);
    ModelBuilder model;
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

/// The ground that a course takes up, and that much round it.
Rect Extent(std::span<const Vec3> footprint, float margin) {
    Vec2 low(footprint[0].x, footprint[0].z), high = low;
    for (const Vec3 point : footprint) {
        low = glm::min(low, {point.x, point.z});
        high = glm::max(high, {point.x, point.z});
    }
    return Rect::Between(low - margin, high + margin);
}

/// Bluffs on a staggered grid, wherever that is near the course but clear of it. They rise away from the river.
void AddBanks(SceneObject& scenery, std::span<const Vec3> footprint) {
    constexpr float kPitch = 12.5f, kNearest = 19, kFarthest = 41, kSlope = 0.5f;
    constexpr int kKinds = 8, kBluffsToAFall = 9;
    std::vector<std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>>> kinds;
    for (int i = 0; i < kKinds; ++i) {
        const ModelBuilder model = Bluff(i);
        kinds.emplace_back(model.Build(), model.Build(ModelBuilder::kFarDetail));
    }

    RandomGenerator random(5);
    const Rect extent = Extent(footprint, kFarthest);
    const Vec2Int cells(extent.Size() / kPitch + 1.0f);
    for (int cell = 0, onTheShore = 0; cell < cells.x * cells.y; ++cell) {
        const int row = cell / cells.x;
        const Vec2 at = extent.Min() + Vec2(static_cast<float>(cell % cells.x) + 0.5f * (row % 2), row) * kPitch;
        const Vec3 centre(at.x, 0, at.y);
        const Vec3 near = std::ranges::min(footprint, {}, [&](Vec3 point) { return SqrLength(Flat(point - centre)); });
        const float inland = Length(Flat(near - centre)) - kNearest;
        if (inland < 0 || inland > kFarthest - kNearest) continue;

        const float top = near.y * 0.6f + inland * kSlope + random.Range(-1.0f, 2.5f);
        SceneObject& bluff = scenery.AddChild("Bluff", centre + kUp * top, LookRotation(Flat(near - centre)));
        const auto& [mesh, farMesh] = kinds[random.Range(0, kKinds)];
        MeshRenderer& renderer = bluff.Add<MeshRenderer>(mesh);
        renderer.farMesh = farMesh;
        renderer.farDistance = 34;
        renderer.castShadows = renderer.receiveShadows = false;
        if (inland < kPitch / 2 && ++onTheShore % kBluffsToAFall == 0)
            AddWaterfall(bluff, top - AutumnForest::kRiverLevel);
    }
}

void AddRiver(SceneObject& root, std::span<const Vec3> footprint) {
    constexpr float kMargin = 80, kDepth = 6, kWading = 0.5f;
    const Rect extent = Extent(footprint, kMargin);
    const Vec2 middle = extent.Min() + extent.Size() / 2.0f, size = extent.Size();
    SceneObject& river = root.AddChild("River", {middle.x, AutumnForest::kRiverLevel, middle.y});
    ModelBuilder surface;
    surface.Box(kDown * 0.05f, {size.x, 0.1f, size.y}, kWhite, 0);
    const auto water = Material::Make({.color = Color::Hex(0x2FA9CC), .shader = Shader::Water});
    river.Add<MeshRenderer>(surface.Build(), water).castShadows = false;
    river.Add<Game::PlatformWater>();
    AddTrigger(river, kDown * (kDepth + kWading), {size.x, kDepth, size.y}).object.Add<TouchCue>("Sounds/Splash");
}

}  // namespace

void Trunk(ModelBuilder& model, float radius, float length, int serial) {
    model.Cylinder(kZero, radius, length, Lerp(kBark, kEarth, serial % 2 == 0 ? 0.45f : 0.2f)).Sides(10);
    model.Cylinder(kDown * 0.02f, radius * 0.82f, length + 0.04f, kTimber).Sides(10);
}

void AutumnForest::Floor(ModelBuilder& model, const Slab& slab, int serial) const {
    const float radius = slab.size.x / 2;
    if (slab.round) {
        model.Cylinder(kDown * slab.thickness, radius, slab.thickness, kBark, 0.1f).Gradient(kEarth).Sides(16);
        for (int ring = 0; ring < 4; ++ring) {
            const auto inward = static_cast<float>(ring);
            const Color wood = ring % 2 == 0 ? kTimber : Lerp(kTimber, kEarth, 0.45f);
            model.Cylinder(kZero, radius * (0.88f - 0.2f * inward), 0.008f * (inward + 1), wood).Sides(16);
        }
    } else if (IsCrag(slab)) {
        model.Box(kDown * kTurfDepth / 2.0f, {slab.size.x, kTurfDepth, slab.size.y}, kTurf.Shaded(0.8f), 0.16f)
            .Gradient(kTurf);
        Litter(model, slab.size / 2.0f - 0.4f, 9, serial);
    } else {
        Boardwalk(model, slab.size, serial);
    }
}

void AutumnForest::Block(ModelBuilder& model, Vec3 size, int /*serial*/) const {
    model.Box(kUp * size.y / 2.0f, size, kWetRock, 0.2f).Gradient(kRock);
}

void AutumnForest::CheckpointGround(ModelBuilder& model, float radius, Vec3 entry, int index) const {
    model.Cylinder(kDown * kTurfDepth, radius, kTurfDepth, kTurf.Shaded(0.8f), 0.18f).Gradient(kTurf).Sides(24);
    Litter(model, Vec2(radius * 0.68f), 26, index);
    int planted = 0;
    for (const float bearing : {-100.0f, 105.0f, -125.0f, 130.0f, 85.0f, -80.0f}) {
        const Vec3 direction = Euler(0, bearing, 0) * kForward;
        if (Angle(direction, entry) < 55) continue;
        model.At(direction * (radius - 0.6f), Euler(0, bearing, 0), planted < 2 ? 0.75f : 1.1f);
        switch (planted++) {
            case 0: Tree(model, Leaves(index)); break;
            case 1: index % 2 == 0 ? Fir(model) : Tree(model, Leaves(index + 2)); break;
            case 2: Pumpkin(model); break;
            case 3: Bush(model, Leaves(index + 1)); break;
            default: Toadstool(model);
        }
    }
    model.At();
}

void AutumnForest::Support(SceneObject& floor, const Slab& slab) const {
    constexpr float kSubmerged = 0.6f, kWake = 0.45f;
    const float height = floor.transform.Position().y - kRiverLevel, depth = height + kSubmerged;
    const float radius = slab.size.x / 2;
    const Vec3 bed = kDown * depth, waterline = kDown * height;
    SceneObject& support = floor.AddChild("Support");
    ModelBuilder model;
    if (slab.round) {
        const bool isCheckpoint = radius >= CourseBuilder::kCheckpointRadius;
        if (isCheckpoint) {
            Stack(model, radius, depth, static_cast<int>(height * 10));
        } else {
            model
                .Lathe(bed, {{radius * 1.1f, 0}, {radius * 0.92f, 1.6f}, {radius * 0.92f, depth - 0.3f}},
                       kBark.Shaded(0.7f))
                .Gradient(kBark)
                .Sides(12)
                .Faceted();
        }
        model.Cylinder(waterline, radius + kWake, 0.04f, kFoam).Sides(14).Glow(0.4f);
        support.Add<CylinderCollider>(radius * 0.9f, depth - slab.thickness).center =
            (bed + kDown * slab.thickness) / 2.0f;
    } else if (IsCrag(slab)) {
        Strata(model, slab.size, -kTurfDepth / 2 - 0.1f, -depth);
        model.Box(waterline, {slab.size.x + kWake, 0.08f, slab.size.y + kWake}, kFoam, 0).Glow(0.4f);
        support.Add<BoxCollider>(Vec3(slab.size.x, depth - slab.thickness, slab.size.y),
                                 (bed + kDown * slab.thickness) / 2.0f);
    } else {
        for (const float end : {-1.0f, 1.0f}) {
            const Vec3 corner(radius - 0.3f, 0, end * (slab.size.y / 2 - 0.35f));
            model.Cylinder(bed + corner, 0.22f, depth - 0.3f, kBark.Shaded(0.7f)).Gradient(kBark).Sides(6).Mirror();
            model.Cylinder(waterline + corner, kWake, 0.04f, kFoam).Sides(7).Glow(0.4f).Mirror().Fine();
        }
    }
    Show(support, model);
}

void AutumnForest::Surround(SceneObject& root, std::span<const Vec3> footprint) const {
    const Color haze = Color::Hex(0xFFE3BC);
    SceneObject& sky = root.AddChild("Sky", kZero, Euler(46, 40, 0));
    sky.Add<Environment>(Atmosphere{.skyTop = Color::Hex(0x4FA3F5),
                                    .skyHorizon = haze,
                                    .skyBottom = haze,
                                    .dapple = 0.35f,
                                    .dappleSize = 4,
                                    .ambientSky = Color::Hex(0xB4AECB),
                                    .ambientGround = Color::Hex(0xA08E92),
                                    .fogColor = haze,
                                    .fogDensity = 0.0115f});
    sky.Add<Light>().color = Color::Hex(0xFFE9C2);

    AddRiver(root, footprint);
    SceneObject& scenery = root.AddChild("Scenery");
    AddBanks(scenery, footprint);
    RandomGenerator random(11);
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
    MergeStatic(scenery, 25);
}

void AutumnForest::FitCamera(Camera& camera) {
    // Where the haze has hidden nearly everything.
    camera.farClip = 150;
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
