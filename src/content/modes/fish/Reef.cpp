/*
 * Builds the sea that the fish mode is played in: sand, water, two invisible enclosures, rocks and
 * plants. Solid things are colliders from `AddSolid`, while `Gardener` adds the scenery to look at
 * and gives only its rocks and its arch a solid part. `Haunts` and `ItemPlaces` list positions for
 * bots and items that were chosen around the rocks, so moving one means checking the others.
 */
#include "content/modes/fish/Reef.h"

#include "content/modes/fish/FishFx.h"
#include "content/modes/fish/SeaLife.h"
#include "content/modes/fish/Water.h"
#include "content/screens/Flourish.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace content::fish {
namespace {

// A fixed seed gives the same reef on every visit.
constexpr uint64_t kLayoutSeed = 7;
// Between the inner pinnacles at 15.5 and the outer ones at 39.
constexpr float kHauntRing = 27;
/// The camera may go this much further than a fish.
constexpr float kCameraRoom = 5;
constexpr float kWallThickness = 30;

// Has no shape until the caller adds a collider, and is never drawn.
SceneObject& AddSolid(SceneObject& reef, Vec3 position, Layer layer) {
    SceneObject& solid = reef.AddChild("Solid", position);
    solid.layer = layer;
    return solid;
}

/// A lid and a ring of walls, too thick for the fastest fish to pass in one step.
void AddEnclosure(SceneObject& reef, float radius, float height, Layer layer) {
    constexpr int kWalls = 24;
    const float span = 4 * radius;
    // Raised by half its thickness, so that its underside is exactly at `height`.
    AddSolid(reef, kUp * (height + kWallThickness / 2), layer).Add<BoxCollider>(Vec3(span, kWallThickness, span));
    // The corners between the walls lie on the radius.
    const float middle = radius * std::cos(kPi / kWalls) + kWallThickness / 2;
    for (int i = 0; i < kWalls; ++i) {
        const float bearing = 360.0f * static_cast<float>(i) / kWalls;
        SceneObject& wall = AddSolid(reef, Polar(bearing, middle, height / 2), layer);
        wall.transform.SetLocalEulerAngles({0, bearing, 0});
        // Each side of the ring needs a width of about 0.26 of the radius; half the radius makes
        // neighbours overlap and leaves no gap. Centred at half of `height`, the wall reaches from
        // one height below the sand to one above the lid.
        wall.Add<BoxCollider>(Vec3(radius / 2, 3 * height, kWallThickness));
    }
}

// One random generator serves all the planting, so an extra draw, or a change in the order of the
// calls, alters everything planted after it.
class Gardener {
public:
    explicit Gardener(SceneObject& reef) : _reef(reef) {}

    void PlantAll() {
        PlantBeds();
        PlantRim();
        // Bearing 180 is left out, as the arch stands there.
        for (const float bearing : {0.0f, 60.0f, 120.0f, 240.0f, 300.0f}) RaisePinnacle(Polar(bearing, 39), 2.2f, 11);
        for (const float bearing : {0.0f, 120.0f, 240.0f}) RaisePinnacle(Polar(bearing, 15.5f), 1.3f, 6);
        RaiseArch({0, 0, -38});
        Plant(Polar(90, 46), Wreck, 25);
        for (const Vec3 place :
             {Vec3(-3.4f, 0, -36), Vec3(5, 0, -26), Polar(70, 42), Polar(200, 9), Polar(280, 32), Polar(20, 29)}) {
            _reef.AddChild("Vent", place).Add<ParticleSystem>(Bubbles(5, 0.4f, 7));
        }
    }

private:
    /// One cheaply culled object, with a coarser mesh for the distance.
    template <class Grow>
    SceneObject& Plant(Vec3 position, Grow grow, float yaw = 0) {
        // Both meshes come from this one model. Growing it a second time for the far mesh would
        // draw new random numbers and give another shape. `Plant` adds no collider.
        ModelBuilder model;
        grow(model, _random);
        SceneObject& plant = _reef.AddChild("Scenery", position, Euler(0, yaw, 0));
        auto& renderer = plant.Add<MeshRenderer>(model.Build());
        renderer.farMesh = model.Build(ModelBuilder::kFarDetail);
        renderer.farDistance = 20;
        // Nobody looks at the sand by the rim, where the tallest things stand.
        renderer.castShadows = Length(Flat(position)) < kReefRadius;
        return plant;
    }

    /// Evenly but irregularly over the sand, as seeds lie in a sunflower.
    void PlantBeds() {
        constexpr int kBeds = 140;
        constexpr float kGoldenAngle = 137.5f;
        for (int i = 0; i < kBeds; ++i) {
            const auto n = static_cast<float>(i);
            // The square root gives every bed the same area of sand: the first lies at 0.06 of the
            // full radius and the last at 0.998.
            const Vec3 place = Polar(n * kGoldenAngle, (kReefRadius + 3) * std::sqrt((n + 0.5f) / kBeds));
            // The strip around the arch gets only meadow; elsewhere every fourth bed does.
            const bool inCove = std::abs(place.x) < 3.5f && place.z < -36;
            Plant(place, inCove || i % 4 == 3 ? Meadow : CoralBed, _random.Range(0.0f, 360.0f));
        }
        // Two beds set by hand, just outside the strip on either side and a little before it.
        for (const float x : {-4.6f, 4.4f}) Plant({x, 0, -34 + x / 4}, CoralBed, 20 * x);
    }

    /// Kelp marks where the water ends, and cliffs stand behind it.
    void PlantRim() {
        constexpr int kStands = 36;
        for (int i = 0; i < kStands; ++i) {
            const float bearing = 360.0f * static_cast<float>(i) / kStands;
            // 1.5 m beyond the outer walls, so the camera never gets into the kelp.
            Plant(Polar(bearing, kReefRadius + kCameraRoom + 1.5f), KelpStand, bearing);
            Plant(Polar(bearing + 6, kReefRadius + kCameraRoom + 8), Cliff, bearing);
            // Every third stand, which makes 12 jellyfish.
            if (i % 3 != 0) continue;
            auto& drift =
                Plant(Polar(bearing + 9, kReefRadius + kCameraRoom + 2, _random.Range(8.0f, 15.0f)), Jellyfish)
                    .Add<Flourish>();
            drift.bob = kUp;
            drift.period = 6;
            // A phase of its own keeps each from rising in step with the rest.
            drift.phase = _random.Value();
        }
    }

    /// Round and smooth to the touch, so that bots slide past it.
    void AddPost(Vec3 base, float radius, float height) {
        // The capsule ends at `height` and starts one radius under the sand, so the post has its
        // full width at the bottom. For a radius of 2.2 and a height of 11, it is 13.2 long,
        // centred at 4.4, and spans -2.2 to 11.
        AddSolid(_reef, base + kUp * (height - radius) / 2.0f, Layer::Ground)
            .Add<CapsuleCollider>(radius, height + radius);
    }

    void RaisePinnacle(Vec3 base, float radius, float height) {
        Plant(base, [=](ModelBuilder& model, RandomGenerator& random) { Pinnacle(model, random, radius, height); });
        AddPost(base, radius, height);
    }

    void RaiseArch(Vec3 base) {
        constexpr float kSpan = 7.5f;
        constexpr float kGirth = 1.05f;
        Plant(base, [](ModelBuilder& model, RandomGenerator& random) { Arch(model, random, kSpan, kGirth); });
        // One ball for each stone leaves the opening free to swim through. Drawing and colliders
        // must use the same span and girth.
        for (const Vec3 stone : ArchStones(kSpan))
            AddSolid(_reef, base + stone, Layer::Ground).Add<SphereCollider>(kGirth);
    }

    SceneObject& _reef;
    RandomGenerator _random{kLayoutSeed};
};

}  // namespace

// Gives 11 haunts, 7 of them with spawning. The ring's bearings of 30, 90 and so on fall between
// the pinnacles. Places 1 and 4 lie at 6 m and the others at 3.6, and every second one has another
// haunt above it at 8.5 that only leads bots higher.
std::vector<Haunt> Haunts() {
    std::vector<Haunt> haunts{{{0, 5, 0}, true}, {{0, 10, 0}, false}};
    for (int i = 0; i < 6; ++i) {
        const float bearing = 30 + 60 * static_cast<float>(i);
        const bool low = i % 3 != 1;
        haunts.push_back({Polar(bearing, kHauntRing, low ? 3.6f : 6), true});
        if (i % 2 == 0) haunts.push_back({Polar(bearing, kHauntRing, 8.5f), false});
    }
    return haunts;
}

// Six points lie outside the ring of pinnacles, on bearings that miss them; two hang at 13.5,
// above the tallest, which ends at 11.
std::vector<Vec3> ItemPlaces() {
    return {Polar(30, 41, 4),  Polar(75, 41, 7),  Polar(150, 42, 4),    Polar(210, 42, 4),
            Polar(270, 41, 6), Polar(330, 41, 4), Polar(60, 16, 13.5f), Polar(300, 16, 13.5f)};
}

void BuildReef() {
    SceneObject& reef = SceneObject::Create("Reef");
    AddWater(reef, kReefHeight + kCameraRoom);
    // Sunk by half its thickness, so that the sand is at height 0.
    AddSolid(reef, kDown * kWallThickness / 2.0f, Layer::Ground)
        .Add<BoxCollider>(Vec3(4 * kReefRadius, kWallThickness, 4 * kReefRadius));
    // The inner enclosure holds the fish. The camera treats only `Layer::Ground` as an obstacle,
    // so it passes through this one and stops at the outer one.
    AddEnclosure(reef, kReefRadius, kReefHeight, Layer::Wall);
    AddEnclosure(reef, kReefRadius + kCameraRoom, kReefHeight + kCameraRoom, Layer::Ground);
    Gardener(reef).PlantAll();
}

}  // namespace content::fish
