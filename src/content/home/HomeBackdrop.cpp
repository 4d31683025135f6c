/*
 * Builds the scene behind the home screen under one root: sky and camera, a stage with the cast,
 * two trails with runners, a circling goose, a rainbow and distant islands and clouds. Scenery
 * that stands still is gathered in a `ModelBuilder` and becomes one mesh per group; characters
 * come from model templates. `Flourish` does the slow swaying and circling, and `Hopper` makes the
 * characters jump. The random generators have fixed seeds, so the scene is laid out the same way
 * every time.
 */
#include "content/course/Outdoors.h"
#include "content/course/Scenery.h"
#include "content/course/Theme.h"
#include "content/home/Home.h"
#include "content/home/Hopper.h"
#include "content/models/Models.h"
#include "content/screens/Flourish.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"

namespace content {
namespace {

using namespace palette;

constexpr Color kLeaves = Color::Hex(0x4FCB6B);
constexpr Color kBlossom = Color::Hex(0xFFA3CF);
constexpr Color kAutumn = Color::Hex(0xFFB347);

// A `phase` sets apart objects that share a period and would otherwise move in step.
void Drift(SceneObject& object, Vec3 reach, float period, float phase = 0) {
    auto& drift = object.Add<Flourish>();
    drift.bob = reach;
    drift.period = period;
    drift.phase = phase;
}

/// `turn` is away from facing the camera.
SceneObject& AddActor(SceneObject& parent, const char* model, Vec3 position, float turn) {
    SceneObject& actor = Template::Named(model).Instantiate(parent);
    // The camera stands at negative z and looks along positive z, so a half turn makes the model
    // face it.
    actor.transform.SetLocalPosition(position).SetLocalEulerAngles({0, 180 + turn, 0});
    return actor;
}

void AddView(SceneObject& root) {
    constexpr Color kHaze = Color::Hex(0x9AD3FF);
    // The horizon and the fog share a colour, so that far objects fade into the sky without an
    // edge.
    AddSky(root, 42, 28, {.skyHorizon = kHaze, .fogColor = kHaze});
    // The camera is a child of this pivot, 10 m in front of it. Rocking the pivot therefore swings
    // the camera around the stage instead of turning it on the spot.
    SceneObject& pivot = root.AddChild("CameraPivot", {0, -0.25f, 0});
    auto& sway = pivot.Add<Flourish>();
    sway.rock = {0, 4, 0};
    sway.period = 16;
    auto& camera = pivot.AddChild("Camera", {0, 1.5f, -10}).Add<Camera>();
    camera.fieldOfView = 38;
    // Once is enough: the camera keeps its rotation relative to the pivot, so the pivot stays in
    // the centre of the view during the sway.
    camera.transform.LookAt(pivot.transform.Position());
}

void AddStage(SceneObject& root) {
    // Ground, trees, bushes, rock and flowers all go into this one model and are drawn as a single
    // mesh.
    ModelBuilder model;
    Theme().CheckpointGround(model.At({0, 0, 1.6f}), 4.7f, kForward, 0);
    Tree(model.At({-3.9f, 0, 3.2f}, kNoRotation, 0.85f), kBlossom);
    Tree(model.At({3.9f, 0, 3.4f}, Euler(0, 160, 0), 0.8f), kLeaves);
    for (const Vec3 spot : {Vec3(-2.3f, 0, 4.6f), Vec3(1.1f, 0, 5.4f), Vec3(4.1f, 0, 1.6f)})
        Bush(model.At(spot), kLeaves);
    Rock(model.At({-4.1f, 0, 1.5f}), Color::Hex(0xC9C4D8), 1);
    RandomGenerator random(3);
    constexpr int kFlowers = 22;
    for (int i = 0; i < kFlowers; ++i) {
        // A random direction and a distance of 3.3 to 4.4 give a ring of flowers, which the next
        // line centres on the ground's own middle at z 1.6. Move both together.
        const Vec3 spot = Euler(0, random.Range(0.0f, 360.0f), 0) * kForward * random.Range(3.3f, 4.4f);
        // Every third flower is white, 8 of the 22; the others take their colour from the theme.
        Flower(model.At(spot + Vec3(0, 0, 1.6f), Euler(-28, 0, 0), 0.6f), i % 3 == 0 ? kWhite : Theme::Accent(i));
    }
    root.AddChild("Stage").Add<MeshRenderer>(model.Build());
}

void AddCast(SceneObject& root) {
    struct Part {
        const char* model;
        Vec3 spot;
        float turn;
    };
    constexpr Part kParts[] = {{models::kMonkey, {-3.0f, 0, 0.3f}, -22},
                               {models::kFrog, {-1.65f, 0, -0.3f}, -12},
                               {models::kSpider, {0, 0, -0.6f}, 0},
                               {models::kGoose, {1.6f, 0, -0.1f}, 18},
                               {models::kDeer, {2.95f, 0, 0.5f}, 38}};
    uint64_t seed = 0;
    for (const Part& part : kParts) {
        // Each seed is different, 1 to 5 here and 11 and 12 on the trails, so the characters do
        // not pause and jump together.
        auto& hopper = AddActor(root, part.model, part.spot, part.turn).Add<Hopper>(++seed);
        // A single spot makes the character jump where it stands.
        hopper.spots = {part.spot};
        hopper.height = 0.5f;
    }
}

/// Stepping stones that rise away from the stage, and someone who hops along them.
void AddTrail(SceneObject& root, float side, const char* runner) {
    constexpr int kStones = 5;
    ModelBuilder model;
    std::vector<Vec3> spots;
    for (int i = 0; i < kStones; ++i) {
        const auto step = static_cast<float>(i);
        // `side` mirrors the trail in x. On the right the stones go from (7, -0.5, 6.5) to (13.8,
        // 1.18, 15.3), each one further out, higher and further back.
        spots.emplace_back(side * (7 + 1.7f * step), -0.5f + 0.42f * step, 6.5f + 2.2f * step);
        Theme().Floor(model.At(spots.back()), {.size = {1.6f, 1.6f}, .thickness = 0.35f, .round = true},
                      side > 0 ? i : i + 3);
    }
    root.AddChild("Trail").Add<MeshRenderer>(model.Build());
    auto& hopper = AddActor(root, runner, spots.front(), 0).Add<Hopper>(side > 0 ? 11 : 12);
    // The runner and the mesh both hang under `root`, so the stones' positions serve as hopping
    // spots unchanged. It has to begin on the first one, because `Hopper` sets off for the second.
    hopper.spots = spots;
    hopper.rest = {0.1f, 0.7f};
    hopper.height = 1;
}

void AddFlyingGoose(SceneObject& root) {
    SceneObject& orbit = root.AddChild("Flight", {0, 2.6f, 17});
    auto& circling = orbit.Add<Flourish>();
    circling.spin = {0, 24, 0};
    circling.bob = {0, 0.35f, 0};
    // The goose sits 8 m from the centre and its turn of 90 degrees points it along the circle.
    // The turn goes with the direction of `spin`: reverse one without the other and it flies
    // backwards.
    AddActor(orbit, models::kGoose, {0, 0, -8}, 90).Get<Animator>()->SetBool("Flying", true);
}

void AddRainbow(SceneObject& root) {
    ModelBuilder model;
    float radius = 23;
    for (const Color band : {kCoral, kOrange, kYellow, kGrass, kBlue, kViolet}) {
        std::vector<Vec3> arc;
        // Steps of 4 from 24 to 156 degrees give 34 points, spread evenly about the top. Whole
        // numbers keep the float loop exact, so the last point is included.
        for (float degrees = 24; degrees <= 156; degrees += 4) arc.push_back(Euler(0, 0, degrees) * kRight * radius);
        model.Tube(arc, 0.45f, 0.45f, Lerp(band, kWhite, 0.2f)).Sides(6).Glow(0.8f);
        // Bands run from the outside in, from a radius of 23 down to 19.5 for the sixth.
        radius -= 0.7f;
    }
    // The centre lies far below the stage, so only the upper part of the arc rises into view: the
    // outer band peaks at 23 - 15.5 = 7.5.
    root.AddChild("Rainbow", {0, -15.5f, 46}).Add<MeshRenderer>(model.Build()).castShadows = false;
}

void AddDistance(SceneObject& root) {
    // Shared by the phases and the cloud shapes. Adding or reordering objects changes the draws,
    // and so the look, of those that come after.
    RandomGenerator random(5);
    const auto addFloating = [&](const ModelBuilder& model, Vec4 place, Vec3 reach, float period) {
        // The conversion to `Vec3` takes the position and drops `w`, which is the scale on the
        // next line.
        SceneObject& object = root.AddChild("Floating", Vec3(place));
        object.transform.SetLocalScale(Vec3(place.w));
        object.Add<MeshRenderer>(model.Build(0.8f)).castShadows = false;
        Drift(object, reach, period, random.Range(0.0f, 1.0f));
    };
    // Each is a position and a scale.
    constexpr Vec4 kIslands[] = {{-19, 2.6f, 24, 0.9f}, {20, 2.4f, 25, 0.9f}, {-14, -6, 22, 1}, {15, -7, 24, 1.1f},
                                 {-37, -3, 44, 1.4f},   {38, -2, 46, 1.3f},   {-17, 6, 62, 1},  {19, 5, 66, 1}};
    for (size_t i = 0; i < std::size(kIslands); ++i) {
        ModelBuilder model;
        Theme().CheckpointGround(model, 2.4f, kForward, 0);
        // The three tree colours take turns: islands 0, 3 and 6 get `kLeaves`.
        Tree(model.At({0.4f, 0, 0}), std::array{kLeaves, kBlossom, kAutumn}[i % 3]);
        Bush(model.At({-1.3f, 0, -0.8f}, kNoRotation, 1.3f), kLeaves);
        addFloating(model, kIslands[i], kUp * 0.3f, 7);
    }
    constexpr Vec4 kClouds[] = {{-18, -5.5f, 42, 2.8f}, {18, -5.5f, 42, 2.8f}, {-27, 8, 50, 2.2f},
                                {28, 9, 54, 2.4f},      {-46, 6, 56, 2.6f},    {47, 5, 58, 2.6f},
                                {-9, -6.5f, 9, 1.7f},   {10, -6.8f, 10, 1.8f}, {-19, -8, 15, 2.2f},
                                {20, -8.5f, 16, 2.2f},  {-30, -11, 38, 3},     {31, -12, 40, 3}};
    for (const Vec4 place : kClouds) {
        ModelBuilder model;
        Cloud(model, random);
        // Clouds drift sideways and slowly, 26 s a cycle, while the islands bob up and down in 7.
        addFloating(model, place, kRight * 1.2f, 26);
    }
}

}  // namespace

void AddHomeBackdrop(SceneObject& root) {
    AddView(root);
    AddStage(root);
    AddCast(root);
    AddTrail(root, -1, models::kTowerGoose);
    AddTrail(root, 1, models::kHuman);
    AddFlyingGoose(root);
    AddRainbow(root);
    AddDistance(root);
}

}  // namespace content
