/*
 * Builds the simulator's playground under one root object: a flat meadow centred on `kMiddle`, a
 * ring of fence, scattered autumn scenery and four lanes to try out. The lanes share `kGladeLine`
 * as their near edge and run along +z at the x offsets from the header, so moving that line moves
 * the lanes and their signs together. Slopes and steps go through `AddPlatform`, while the ladder
 * is laid by a `CourseBuilder` from a small piece of JSON. `AddGlade` calls the parts in turn and
 * merges the result last.
 */
#include "content/modes/simulator/Glade.h"

#include "content/course/CourseBuilder.h"
#include "content/course/Outdoors.h"
#include "content/course/Scenery.h"
#include "engine/physics/Collider.h"
#include "engine/render/StaticMerge.h"
#include "engine/ui/Widgets.h"

namespace content {
namespace {

using namespace palette;

// The ground, fence and scenery are centred here and not on the origin, so the fence crosses the x
// = 0 line at z = -9 and z = 25.
constexpr Vec3 kMiddle{0, 0, 8};
constexpr float kFenceRadius = 17;
constexpr float kWidth = 3;

Color Leaves(RandomGenerator& random) {
    constexpr Color kLeaves[] = {Color::Hex(0xFFA53B), Color::Hex(0xFFD23F), Color::Hex(0xE8794A),
                                 Color::Hex(0xB9D84A)};
    // Passing the array size as the upper bound relies on the integer `Range` leaving that bound
    // out; otherwise index 4 would read past the end.
    return kLeaves[random.Range(0, static_cast<int>(std::size(kLeaves)))];
}

void AddSign(SceneObject& glade, Vec3 position, const std::string& text) {
    ui::AddWorldText(glade, "Sign", position, text, 0.42f);
}

// The same slab shapes both the model and the collider, and both hang on the tilted child, so what
// is seen and what is stood on stay aligned at any pitch.
void AddPlatform(SceneObject& glade, Vec3 top, const Slab& slab, int colour, float pitch = 0) {
    SceneObject& platform = glade.AddChild("Platform", top, Euler(pitch, 0, 0));
    ModelBuilder model;
    Theme().Floor(model, slab, colour);
    Show(platform, model);
    MakeSolid(platform, slab);
}

/// A flight of steps, each `rise` above the one before, that ends in a landing.
void AddSteps(SceneObject& glade, float lane, float rise, int count, int colour) {
    constexpr float kTread = 1.5f, kLanding = 2.5f, kBuried = 0.3f;
    for (int i = 0; i < count; ++i) {
        const float height = rise * static_cast<float>(i + 1);
        const float depth = i + 1 < count ? kTread : kLanding;
        const float near = kGladeLine + kTread * static_cast<float>(i);
        // The thickness grows with the height, so each step is a block whose foot lies 0.3 below
        // the grass and leaves no gap beneath it. With a rise of 0.25 and four steps, the tops are
        // at 0.25, 0.5, 0.75 and 1, and the landing runs from z = 11.5 to 14.
        AddPlatform(glade, {lane, height, near + depth / 2}, {{kWidth, depth}, height + kBuried}, colour);
    }
}

/// A gentle way up, a level top and a steeper way down.
void AddSlopes(SceneObject& glade) {
    constexpr float kHeight = 1.6f, kUpRun = 6, kTop = 2.5f, kDownRun = 3.6f;
    constexpr int kColour = 2;
    // Works in a side view where x is the distance past the glade line and y is the height. The
    // slab is as long as the slope itself, not its ground run: from (0, 0) to (6, 1.6) it is about
    // 6.2 long, centred at (3, 0.8). The angle is negated because a negative pitch lifts the +z
    // end, which gives about -15 degrees going up and +24 coming down.
    const auto span = [&](Vec2 from, Vec2 to) {
        const Vec2 middle = (from + to) / 2.0f, along = to - from;
        AddPlatform(glade, {kSlopeLane, middle.y, kGladeLine + middle.x}, {{kWidth, Length(along)}, kHeight + 0.3f},
                    kColour, -Degrees(std::atan2(along.y, along.x)));
    };
    span({0, 0}, {kUpRun, kHeight});
    span({kUpRun, kHeight}, {kUpRun + kTop, kHeight});
    span({kUpRun + kTop, kHeight}, {kUpRun + kTop + kDownRun, 0});
}

void AddLadderTower(SceneObject& glade) {
    const Theme theme;
    CourseBuilder kit(glade, theme);
    // The piece's own floor lies a little proud of the grass, as a mat.
    kit.cursor.position = {kLadderLane, 0.02f, kGladeLine};
    // A gap of 0 makes the piece begin at the cursor, level with the other lanes.
    kit.Lay(JsonAsset::Parse(R"({"kind": "ladder", "gap": 0, "height": 3.5, "width": 3})", "Glade"), glade);
}

void AddGround(SceneObject& glade) {
    constexpr float kHorizon = 160, kDepth = 2;
    SceneObject& ground = glade.AddChild("Ground", kMiddle);
    // The box is shifted down by half its depth, so its upper face lies exactly at y = 0, the
    // height that the lanes are measured from.
    ground.Add<BoxCollider>(Vec3(2 * kHorizon, kDepth, 2 * kHorizon), kDown * kDepth / 2.0f);
    ModelBuilder model;
    std::vector<Vec2> rings;
    // The radii shrink to 0 to close the disc. The rings in between give the paint below points at
    // which to change colour: full green up to 11, halfway at 23, full yellow from 35.
    for (const float radius : {kHorizon, 110.0f, 75.0f, 50.0f, 35.0f, 24.0f, kFenceRadius, 11.0f, 5.0f, 0.0f}) {
        rings.emplace_back(radius, 0);
    }
    model.Lathe(kZero, rings, kGrass).Sides(32).Paint([](Vec3 point, Vec3) {
        return Lerp(Color::Hex(0x8FD35A), Color::Hex(0xC4BE4E), InverseLerp(11, 35, Length(point)));
    });
    // The ground object sits at `kMiddle`, so `-kMiddle` brings these two discs back to the world
    // origin. The smaller one is also the taller, or the cream would cover it.
    model.Cylinder(-kMiddle, 1.7f, 0.015f, kCream).Sides(28);
    model.Cylinder(-kMiddle, 1.45f, 0.03f, kYellow).Sides(28);
    ground.Add<MeshRenderer>(model.Build()).castShadows = false;
}

/// The rails are low, but what stops a body is too tall to be jumped even from the tower.
void AddFence(SceneObject& glade) {
    constexpr int kPanels = 36;
    constexpr float kLength = 2 * kPi * kFenceRadius / kPanels, kWallHeight = 8;
    for (int i = 0; i < kPanels; ++i) {
        const Quat bearing = Euler(0, 360.0f * static_cast<float>(i) / kPanels, 0);
        SceneObject& panel = glade.AddChild("Fence", kMiddle + bearing * kForward * kFenceRadius, bearing);
        // Panels are about 2.97 long and turn 10 degrees from one to the next. The extra 0.2 makes
        // neighbouring colliders overlap, so no body slips through at the joints. The box is
        // raised by half its height to stand on the ground.
        panel.Add<BoxCollider>(Vec3(kLength + 0.2f, kWallHeight, 1), Vec3(0, kWallHeight / 2, 0.4f));
        ModelBuilder model;
        // A panel has a post at one end only; its neighbour supplies the other.
        model.Cylinder({kLength / 2, 0, 0}, 0.14f, 1.25f, kEarth, 0.05f).Sides(6);
        for (const float height : {0.45f, 0.95f}) model.Box(kUp * height, {kLength, 0.16f, 0.08f}, kCream, 0);
        Show(panel, model);
    }
}

void AddWood(SceneObject& glade) {
    // One generator with a fixed seed feeds the placing, colours and shapes alike, so the wood
    // looks the same on each run. Changing a count or the order of these calls also changes
    // whatever is scattered after it.
    RandomGenerator random(3);
    const auto strew = [&](const Scattering& where, const std::function<void(ModelBuilder&)>& prop) {
        Scatter(glade, {&kMiddle, 1}, where, random, prop);
    };
    const auto tree = [&](ModelBuilder& model) { Tree(model, Leaves(random)); };
    strew({.count = 50, .distance = {20, 28}, .scale = {1.4f, 2.2f}, .detail = 1, .castShadows = true}, tree);
    strew({.count = 90, .distance = {28, 55}, .scale = {2, 3.2f}}, tree);
    strew({.count = 40, .distance = {17.8f, 20}, .scale = {1.3f, 2.4f}, .detail = 1},
          [&](ModelBuilder& model) { Bush(model, Leaves(random)); });
    strew({.count = 16, .distance = {18, 22}, .scale = {1.2f, 2.6f}},
          [&](ModelBuilder& model) { Rock(model, Color::Hex(0xC9C4D8), random.Range(0, 100)); });
    // These flowers are the only props strewn inside the fence: their range ends at 16.5, short of
    // its radius of 17, while the others start at 17.8 or beyond.
    strew({.count = 90, .distance = {10, 16.5f}, .scale = {0.7f, 1}}, [&](ModelBuilder& model) {
        Flower(model, random.Range(0, 2) == 0 ? kWhite : Theme::Accent(random.Range(0, 100)));
    });
    strew({.count = 16, .distance = {55, 95}, .height = {20, 34}, .scale = {3, 5}},
          [&](ModelBuilder& model) { Cloud(model, random); });
}

}  // namespace

void AddGlade() {
    SceneObject& glade = SceneObject::Create("Glade");
    AddSky(glade, 48, 35);

    AddGround(glade);
    AddFence(glade);
    AddWood(glade);

    AddSlopes(glade);
    AddSign(glade, {kSlopeLane, 2.6f, kGladeLine + 3}, "Slopes");
    AddSteps(glade, kLowStepLane, 0.25f, 4, 0);
    AddSign(glade, {kLowStepLane, 2.2f, kGladeLine + 2}, "Walk up");
    AddLadderTower(glade);
    AddSign(glade, {kLadderLane, 4.6f, kGladeLine + 2.5f}, "Humans climb");
    AddSteps(glade, kHighStepLane, 0.5f, 4, 3);
    AddSign(glade, {kHighStepLane, 2.8f, kGladeLine + 2}, "Jump up");
    // Merging has to wait until the parts above have been added under the glade.
    MergeStatic(glade);
}

}  // namespace content
