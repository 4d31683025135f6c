/*
 * Builds the same scene on every call in three stages, course, characters and effects, and then
 * sets a camera behind the start. `StepAt` is the layout they share: platforms, scenery and
 * characters take their places from it, so a change there moves them together. The course and its
 * sea are described with `ModelBuilder` and hung on scene objects as meshes, while the characters
 * are copies of a registered template. The overlay shapes are added by a handler each time the
 * overlay is filled.
 */
#include "Showcase.h"

#include "content/models/Models.h"
#include "engine/animation/Animator.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DropShadow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeAtlas.h"
#include "engine/render/StaticMerge.h"
#include "engine/scene/Template.h"

namespace bench {
namespace {

using namespace engine;
using namespace engine::palette;

constexpr std::array kColors{kViolet, kCoral, kOrange, kYellow, kMint, kBlue};
constexpr int kCharacters = 21;
constexpr int kSteps = 42;

// Climbs 0.25 a step and swings ever wider, as the sine is multiplied by the step. Step 0 lies at
// z = 0 and step 1 at 7, which leaves room for the island at the start, 4.5 deep on that side;
// after that each step is 4 further. Step 10 comes to about {1.27, 2.5, 43}.
Vec3 StepAt(int step) {
    const auto along = static_cast<float>(step);
    return {std::sin(along * 0.3f) * along * 0.9f, along * 0.25f, step == 0 ? 0 : along * 4 + 3};
}

// Builds the model twice, in full and in far detail. The renderer is returned so that the caller
// can go on to add a collider or turn off its shadows.
MeshRenderer& Place(SceneObject& parent, const ModelBuilder& model, Vec3 position) {
    auto& renderer = parent.AddChild("Piece", position).Add<MeshRenderer>(model.Build());
    renderer.farMesh = model.Build(ModelBuilder::kFarDetail);
    return renderer;
}

ModelBuilder Island() {
    ModelBuilder island;
    // The origin is on the walking surface: the grass is 0.5 thick around -0.25, so its top is at
    // 0. The plain platforms keep the same rule, and either kind can stand at a step.
    island.Box({0, -0.25f, 0}, {9, 0.5f, 9}, kGrass, 0.22f);
    island.Box({0, -1, 0}, {8.5f, 1.2f, 8.5f}, kEarth, 0.25f);
    // The half turn makes the cone taper downward, as the rock beneath the island.
    island.Cone({0, -1.5f, 0}, 4, 4, kEarth.Shaded(0.8f)).Turn(180, 0, 0).Sides(7).Faceted();
    island.Cylinder(kZero, 2, 0.03f, kWhite);
    // Slightly thicker than the white disc, so that its top does not share a plane with it and
    // flicker.
    island.Cylinder(kZero, 1.6f, 0.04f, kYellow);
    island.Cone({-3.3f, 0, 3.3f}, 0.3f, 2, kEarth.Shaded(0.7f), 0.2f);
    island.Ball({-3.3f, 2.6f, 3.3f}, 1.1f, kGrass.Shaded(0.6f)).Gradient(kGrass).Sway(0.1f);
    island.Limb({3.5f, 0, 3.5f}, {3.5f, 3, 3.5f}, 0.06f, 0.06f, kCream);
    island.Box({2.9f, 2.5f, 3.5f}, {1.2f, 0.8f, 0.05f}, kCoral, 0.02f);
    island.Ball({3.5f, 3.1f, 3.5f}, 0.16f, kYellow).Glow(0.6f);
    return island;
}

void BuildCourse() {
    SceneObject& course = SceneObject::Create("Course");
    const ModelBuilder island = Island();
    ModelBuilder cloud;
    // Three puffs side by side, the middle one 1.7 in height and the outer ones 1.7 - 2.5 / 4 =
    // 1.075.
    for (const float x : {-2.5f, 0.0f, 2.5f})
        cloud.Ellipsoid({x, 0, 0}, Vec3(2.6f, 1.7f - std::abs(x) / 4, 2), kWhite).Glow(0.5f);

    // A fixed seed gives the same scenery on each run, so that timings can be compared.
    RandomGenerator dice(1);
    for (int step = 0; step < kSteps; ++step) {
        ModelBuilder platform;
        platform.Box({0, -0.3f, 0}, {3, 0.6f, 2.6f}, kColors[step % kColors.size()], 0.15f);
        // The collider repeats the platform's box, 0.3 below the surface, at the island steps too.
        Place(course, step % 7 == 0 ? island : platform, StepAt(step))
            .object.Add<BoxCollider>(Vec3(3, 0.6f, 2.6f), kDown * 0.3f);
        // Even steps have their scenery on the positive side and odd ones on the negative. The
        // braces also fix the order of the two draws, on which the layout depends.
        const Vec3 aside{dice.Range(14.0f, 60.0f) * (step % 2 == 0 ? 1 : -1), dice.Range(-8.0f, 16.0f), 8};
        Place(course, step % 3 == 0 ? island : cloud, StepAt(step) + aside).castShadows = false;
    }
    // Comes after the last piece is placed and before the sea, which stays a mesh of its own with
    // the water material.
    MergeStatic(course);

    ModelBuilder sea;
    sea.Box(kZero, {900, 0.1f, 900}, Color::Hex(0x3FB4E8), 0.01f).Sides(4);
    course.AddChild("Sea", {0, -16, 0}).Add<MeshRenderer>(sea.Build(), Material::Make({.shader = Shader::Water}));
}

void BuildCharacters() {
    content::RegisterModels();
    const Template spider = Template::Named(content::models::kSpider);
    for (int i = 0; i < kCharacters; ++i) {
        // The first character stands alone on step 0. The others go in pairs, 0.7 to either side:
        // 1 and 2 on step 1, and so on to 19 and 20 on step 10.
        const Vec3 aside = i == 0 ? kUp : kRight * (i % 2 == 0 ? 0.7f : -0.7f);
        SceneObject& body = spider.Instantiate(StepAt((i + 1) / 2) + aside);
        body.Get<Animator>()->SetFloat("VelocityZ", 1);
        body.Add<DropShadow>();
    }
}

void BuildEffects() {
    SceneObject& effects = SceneObject::Create("Effects");
    effects.transform.SetPosition({2.5f, 0.3f, 1});
    effects.Add<ParticleSystem>(ParticleSettings{.shape = ParticleShape::Star,
                                                 .rate = 80,
                                                 .loop = true,
                                                 .speed = {3, 5},
                                                 .colors = {kColors.begin(), kColors.end()},
                                                 .spread = {0, 25},
                                                 .gravity = 6});
    effects.Add<LineRenderer>().points = {{0, 1, 0}, {-1.5f, 1.6f, 1.8f}, {-3, 2.6f, 3}};

    // The handler below holds a share of the texture, which therefore lives as long as the handler
    // does.
    const auto shapes = std::make_shared<const Texture>(ShapeAtlas::GetTexture());
    Overlay::EventFill().Add(effects, [shapes](Overlay& overlay) {
        for (const Rect& rect : {Rect{60, 40, 200, 200}, Rect{1080, 50, 160, 160}, Rect{950, 40, 100, 100},
                                 Rect{20, 620, 80, 80}, Rect{1160, 600, 100, 100}, Rect{440, 650, 400, 50}}) {
            overlay.AddRect(shapes, rect, ShapeAtlas::UvOf(ParticleShape::Disc), kWhite.WithAlpha(0.6f));
        }
    });
}

}  // namespace

void BuildShowcase() {
    BuildCourse();
    BuildCharacters();
    BuildEffects();
    SceneObject& camera = SceneObject::Create("Camera");
    // The position goes first, because the direction of the look depends on it.
    camera.transform.SetPosition({0.8f, 4, -6}).LookAt({0, 1.6f, 2});
    camera.Add<Camera>().fieldOfView = 55;
}

}  // namespace bench
