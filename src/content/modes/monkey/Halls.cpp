/*
 * Builds the masonry, gate, torches and decoration around one stage of a straight course.
 * BuildHall creates a temporary Hall, which works out the height of the way from the stage's
 * steps, then calls it for the side walls, the ends or the treasure, and last the gate. What it
 * makes hangs under the stage's root and stays when the Hall is gone. The calls share one random
 * generator seeded with the stage index, so a hall looks the same on each build, but changing the
 * order of the calls changes its details.
 */
#include "content/modes/monkey/Halls.h"

#include "content/effects/Effects.h"
#include "content/modes/monkey/Ornaments.h"
#include "content/modes/monkey/Torchlight.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StaticMerge.h"
#include "engine/scene/Template.h"

namespace content {
namespace {

using namespace palette;
using namespace temple;

constexpr float kHalfWidth = kHallWidth / 2;
/// From the middle of a checkpoint to its gate.
constexpr float kGateDistance = CourseBuilder::kCheckpointRadius + 1.2f;
// Width and height of the opening in the gate.
constexpr Vec2 kDoorway(7, 6.2f);
/// How far the walls reach below and above the way.
constexpr float kPit = 9, kHeadroom = 11;
/// Walls are darker than what can be stood on.
constexpr float kWallShade = 0.8f;
constexpr float kVaultLength = 12;

/// Works in the space of its stage's checkpoint, with the course running along +z.
class Hall {
public:
    Hall(const CourseBuilder& course, size_t index)
        : _root(course.stages[index].root.AddChild("Hall")),
          _stone(course.stages[index].json.Get("stone", kStone).Shaded(kWallShade)),
          _glow(course.stages[index].json.Get("glow", kMint)),
          _random(index) {
        const Stage& stage = course.stages[index];
        // The hall's root takes the checkpoint's pose, so z is the distance along the course and y
        // the height above the checkpoint.
        _root.transform.SetPose(stage.checkpoint.transform.Position(), stage.checkpoint.transform.Rotation());
        // The range includes endStep, which is the next stage's checkpoint. The last stage may
        // have no such step, hence the second bound.
        for (size_t i = stage.firstStep; i <= stage.endStep && i < course.steps.size(); ++i) {
            _way.push_back(_root.transform.PointToLocal(course.steps[i].spot->Position()));
        }
    }

    // Holds only for a stage that has a successor; BuildHall does not ask it of the last one.
    [[nodiscard]] float DistanceToNextCheckpoint() const { return _way.back().z; }

    /// Side walls between two places along the course, in bays with a torch on alternate sides.
    void AddSides(float from, float to) {
        constexpr float kBay = 7;
        // Rounds to the nearest whole number of bays and stretches them to fit: 40 long gives 6
        // bays of 6.67. At least one remains, which also keeps the division below from being by
        // zero.
        const int bays = std::max(1, static_cast<int>(std::round((to - from) / kBay)));
        const float width = (to - from) / static_cast<float>(bays);
        for (int i = 0; i < 2 * bays; ++i) {
            // Even i is the left wall and odd i the right, so two turns share a bay. Torches fall
            // on i = 0, 3, 4, 7 and so on: left, right, left, right.
            const int bay = i / 2;
            const float side = i % 2 == 0 ? -1 : 1, z = from + width * (static_cast<float>(bay) + 0.5f);
            AddBay({side * kHalfWidth, LevelAt(z), z}, 90 * side, width, (bay + i) % 2 == 0);
        }
        AddFireflies(from, to);
    }

    /// Returns the black plane.
    SceneObject& AddGate() {
        constexpr float kHalfThickness = 0.4f;
        // What remains of the wall on either side of the doorway: 7.5 - 3.5 = 4.
        const float wing = kHalfWidth - kDoorway.x / 2;
        // The gate is two thin walls back to back, one to be seen from each side. Each starts 0.4
        // from the middle and grows inwards, so they meet at kGateDistance.
        for (const float face : {-1.0f, 1.0f}) {
            const float z = kGateDistance + face * kHalfThickness, yaw = face < 0 ? 0 : 180;
            for (const float side : {-1.0f, 1.0f}) {
                AddWall({side * (kHalfWidth - wing / 2), -kPit, z}, yaw, {wing, kPit + kHeadroom}, kHalfThickness);
            }
            AddWall({0, kDoorway.y, z}, yaw, {kDoorway.x, kHeadroom - kDoorway.y}, kHalfThickness);
        }
        AddGateFrame();

        // Kept out of the static merge so that it remains an object of its own, which the caller
        // receives and can switch separately.
        SceneObject& plane = _root.AddChild("BlackPlane", kForward * kGateDistance).Add<KeepUnmerged>().object;
        ModelBuilder model;
        // The plane fills the doorway and goes on down to the bottom of the pit, from y = -9 to
        // 6.2, so there is no view beneath it.
        model.Box(kUp * (kDoorway.y - kPit) / 2.0f, {kDoorway.x, kDoorway.y + kPit, 0.02f}, kBlack, 0).Sides(4).Glow();
        for (const Vec3 eyes : {Vec3(-1.7f, 3.4f, 0.2f), Vec3(1.5f, 2.3f, 0.26f), Vec3(-0.9f, 1.2f, 0.13f)}) {
            Eyes(model, {eyes.x, eyes.y, -0.05f}, eyes.z, _glow);
        }
        plane.Add<MeshRenderer>(model.Build()).castShadows = false;
        return plane;
    }

    /// Closes the hall off, facing along `yaw` as seen from inside.
    void AddEnd(float z, float yaw) { AddWall({0, -kPit, z}, yaw, {kHallWidth, kPit + kHeadroom}); }

    /// A golden idol on a hoard, at the end of a floor that fills the hall.
    void AddTreasure(const Theme& theme) {
        constexpr Slab kFloor{.size = {kHallWidth, kVaultLength + 1.4f}};
        // The floor runs from 1.4 before the gate to the end wall, which overlaps the checkpoint's
        // radius by 0.2. It lies 0.05 lower so that the two surfaces do not coincide there.
        SceneObject& floor = _root.AddChild("Vault", {0, -0.05f, kGateDistance + kVaultLength - kFloor.size.y / 2});
        MakeSolid(floor, kFloor);
        ModelBuilder model;
        theme.Floor(model, kFloor, 0);
        model.Cone(kForward * 2.0f, 3.4f, 1.3f, kGold.Shaded(0.8f), 1).Sides(12).Roughen(0.12f).Faceted().Glow(0.4f);
        // Narrower than the drawn hoard, 2.4 against 3.4, so its edge can be walked into but not
        // its middle.
        floor.Add<CylinderCollider>(2.4f, 5).center = {0, 2.5f, 2};
        MonkeyHead(model.At({0, 3, 1.6f}, kNoRotation, 2), kGold, kMint, 0.5f);
        for (const Vec2 heap : {Vec2(-4.6f, 0.5f), Vec2(4.6f, 0.5f), Vec2(-3.4f, -3), Vec2(3.4f, -3)}) {
            model.At({heap.x, 0, heap.y})
                .Cone(kZero, 1.3f, 0.6f, kGold, 0.3f)
                .Sides(9)
                .Roughen(0.08f)
                .Faceted()
                .Glow(0.4f);
            Crystals(model, kUp * 0.4f, Theme::Accent(_random.Range(1, 5)));
        }
        Show(floor, model);
        for (const float side : {-1.0f, 1.0f}) {
            Template::Named(effects::kConfetti).Instantiate(floor.AddChild("Confetti", {side * 3, 0.5f, -4}));
        }
    }

private:
    /// The height of the way at that place along it.
    [[nodiscard]] float LevelAt(float z) const {
        // Takes the height of the step nearest in z, without blending: between steps at z 0 and 10
        // the level changes at 5. The way must not be empty, as the minimum of an empty range is
        // undefined.
        return std::ranges::min(_way, {}, [z](Vec3 step) { return std::abs(step.z - z); }).y;
    }

    /// A solid wall that stands on `base`, to be looked at along `yaw`.
    SceneObject& AddWall(Vec3 base, float yaw, Vec2 size, float thickness = 1) {
        SceneObject& wall = _root.AddChild("Wall", base, Euler(0, yaw, 0));
        // The box rises from the base and puts its thickness behind the visible face, so `base` is
        // the middle of the face's lower edge.
        wall.Add<BoxCollider>(Vec3(size, thickness), Vec3(0, size.y, thickness) / 2.0f);
        // The seed is drawn once, when the lambda is made, so the bevelled mesh and the plain one
        // start from the same random state and look alike when they are swapped.
        const auto masonry = [&, seed = _random.Next()](bool bevelled) {
            RandomGenerator random(seed);
            auto mesh = std::make_shared<Mesh>();
            AddMasonry(*mesh, size, _stone, random, bevelled);
            // The pit darkens towards its bottom, which is never seen.
            for (Vertex& vertex : mesh->vertices) {
                // Depth below the way: a vertex 4.5 down keeps half its brightness and one 9 down
                // is black. Above the way the value exceeds 1 and is clamped, so the colour stays
                // as it is.
                const float depth = LevelAt(base.z) - base.y - vertex.position.y;
                vertex.color = vertex.color.Shaded(Clamp01(1 - depth / kPit));
            }
            return mesh;
        };
        MeshRenderer& renderer = wall.Add<MeshRenderer>(masonry(true));
        renderer.farMesh = masonry(false);
        renderer.farDistance = 30;
        renderer.castShadows = renderer.receiveShadows = false;
        return wall;
    }

    /// `middle` is on the wall, level with the way.
    void AddBay(Vec3 middle, float yaw, float width, bool hasTorch) {
        // Looks one bay width to either side as well, so the wall suits the neighbours' levels
        // too. With levels 2, 3 and 5 it reaches from 2 - 9 = -7 up to 5 + 11 = 16.
        const auto [low, high] = std::ranges::minmax({LevelAt(middle.z - width), middle.y, LevelAt(middle.z + width)});
        AddWall({middle.x, low - kPit, middle.z}, yaw, {width, high - low + kPit + kHeadroom});
        SceneObject& bay = _root.AddChild("Bay", middle, Euler(0, yaw, 0));
        ModelBuilder model;
        // The opposite walls are turned opposite ways, which swaps their local x. The sign undoes
        // that, so pilasters face each other across the hall at the same place along the course.
        const Vec3 pilaster(yaw > 0 ? width / 2 : -width / 2, low - middle.y, 0);
        model.Cylinder(pilaster + kDown * kPit, 0.55f, kPit, kBlack).Gradient(_stone).Sides(8);
        model.Cylinder(pilaster, 0.55f, high - low + kHeadroom, _stone).Sides(8);
        for (const float y : {0.0f, 4.5f})
            model.Cylinder(pilaster + kUp * y, 0.7f, 0.35f, kGold.Shaded(0.75f)).Sides(8);
        for (const float along : {-0.32f, -0.2f, 0.27f}) {
            HangingIvy(model, {along * width, 8, -0.1f}, _random.Range(3.5f, 7.5f), _random);
        }

        // The tip stays 2 to 4 below the lowest level nearby, so the rock never rises into the
        // way, although it stands 1.3 out from the wall.
        const Vec3 spire(_random.Range(-2.0f, 2.0f), low - middle.y - _random.Range(2.0f, 4.0f), -1.3f);
        model.Cone(spire + kDown * 6.0f, 1.3f, 6.1f, kBlack, 0.4f).Gradient(_stone).Sides(6).Faceted();
        Crystals(model, spire, _glow);
        // The eyes take the opposite x from the spire, which keeps them from sitting right behind
        // it in most bays.
        Eyes(model, {-spire.x, spire.y + 1, -0.1f}, _random.Range(0.16f, 0.26f), kYellow);

        if (hasTorch) {
            constexpr Vec3 kTorch(0, 2.7f, -1.3f);
            model.Limb({0, 1.2f, 0}, kTorch + kDown * 0.4f, 0.12f, 0.1f, kEarth.Shaded(0.6f)).Sides(5);
            FireBowl(model, kTorch);
            AddFire(bay, kTorch);
        } else {
            MonkeyHead(model.At({0, 2.8f, -0.05f}), _stone, _glow);
        }
        MeshRenderer& renderer = Show(bay, model);
        renderer.castShadows = renderer.receiveShadows = false;
    }

    void AddGateFrame() {
        SceneObject& gate = _root.AddChild("Gate", kForward * kGateDistance);
        ModelBuilder model;
        // The jamb reaches 0.2 into the opening and so covers the raw edge of the wall.
        const Vec3 jamb(kDoorway.x / 2 + 0.3f, 0, 0);
        model.Box(jamb + kDown * kPit / 2.0f, {1, kPit, 1.3f}, kBlack).Gradient(kStone).Sides(4).Mirror();
        model.Box(jamb + kUp * kDoorway.y / 2.0f, {1, kDoorway.y, 1.3f}, kStone).Sides(4).Mirror();
        model.Box(kUp * (kDoorway.y + 0.3f), {kDoorway.x + 2.6f, 0.9f, 1.6f}, kStone, 0.15f).Sides(4);
        for (const float y : {0.9f, 1.9f, 2.9f, 3.9f}) {
            model.Star(jamb + Vec3(0, y, -0.66f), 0.3f, _glow, 4).Glow().Mirror();
        }
        // The factor grows with the distance from the middle, so ivy over the opening stays short
        // while the strands over the wings may hang low.
        for (const float x : {-3.0f, -2.3f, 2.1f, 2.9f, -6.4f, 6.6f}) {
            HangingIvy(model, {x, kDoorway.y + 0.8f, -0.85f}, std::abs(x) * _random.Range(0.6f, 0.9f), _random);
        }
        // Mirror() doubles shapes within the model, but a fire is added to the gate object itself,
        // so the two sides are made in a loop.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 rim(side * (jamb.x + 1.5f), 1.9f, -1.5f);
            model.Cylinder(rim + kDown * (kPit + 0.4f), 0.22f, kPit, kBlack).Gradient(kStone).Sides(6);
            FireBowl(model, rim);
            AddFire(gate, rim);
        }
        MonkeyHead(model.At({0, kDoorway.y + 0.6f, -0.85f}), kGold, _glow, 0.25f);
        Show(gate, model);
    }

    void AddFireflies(float from, float to) {
        const float z = (from + to) / 2;
        // Both the rate and the box grow with the length, so long and short stretches look equally
        // full.
        _root.AddChild("Fireflies", {0, LevelAt(z), z})
            .Add<ParticleSystem>(ParticleSettings{.shape = ParticleShape::Glow,
                                                  .additive = true,
                                                  .rate = (to - from) / 4,
                                                  .loop = true,
                                                  .lifetime = {3, 5},
                                                  .speed = {0.1f, 0.4f},
                                                  .size = {0.15f, 0.3f},
                                                  .colors = {_glow},
                                                  .box = {kHallWidth - 2, 10, to - from}});
    }

    SceneObject& _root;
    Color _stone;
    Color _glow;
    RandomGenerator _random;
    /// The stage's steps, and the next checkpoint.
    std::vector<Vec3> _way;
};

}  // namespace

SceneObject& BuildHall(const CourseBuilder& course, size_t stageIndex) {
    constexpr float kPorchDepth = 9;
    Hall hall(course, stageIndex);
    // No earlier hall leads up to the first gate, so the first stage also gets walls from a closed
    // porch behind its checkpoint.
    if (stageIndex == 0) {
        hall.AddSides(-kPorchDepth, kGateDistance);
        hall.AddEnd(-kPorchDepth, 180);
    }
    if (stageIndex + 1 < course.stages.size()) {
        // The next gate stands kGateDistance beyond the next checkpoint, so these walls end where
        // the next hall's begin. This holds because the course is straight.
        hall.AddSides(kGateDistance, kGateDistance + hall.DistanceToNextCheckpoint());
    } else {
        hall.AddSides(kGateDistance, kGateDistance + kVaultLength);
        hall.AddEnd(kGateDistance + kVaultLength, 0);
        hall.AddTreasure(course.theme);
    }
    return hall.AddGate();
}

}  // namespace content
