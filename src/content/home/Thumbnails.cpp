/*
 * Registers a sprite for each mini-game, rendered from a small 3D scene.
 * RegisterMiniGameThumbnails gives Register a sprite name, a hero template's name and a setting
 * function; Register joins hero and setting in one Template and registers a function that renders
 * it. Each setting starts with Base, whose top lies at height 0, where the hero's feet are, and
 * then adds its props. At moves the frame for the shapes that follow it, so the order of calls
 * within a setting matters.
 */
#include "content/course/Scenery.h"
#include "content/course/Theme.h"
#include "content/home/Home.h"
#include "content/models/Models.h"
#include "content/modes/fish/FishSkins.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Thumbnail.h"

// Each mini-game's picture is its hero on a little piece of its world, seen from +z.
namespace content {
namespace {

using namespace palette;

constexpr Color kStone = Color::Hex(0x8E8AA8);

// The cylinder fills heights -0.12 to 0 and the cone -0.28 to -0.10, so they overlap by 0.02 and
// no gap shows between them.
void Base(ModelBuilder& model, Color top, Color below) {
    model.Cylinder(kDown * 0.12f, 1.05f, 0.12f, top, 0.05f).Sides(24);
    model.Cone(kDown * 0.28f, 0.88f, 0.18f, below, 1).Sides(24);
}

void Web(ModelBuilder& model) {
    constexpr int kSpokes = 8;
    Base(model, kGrass, kEarth);
    // The web is drawn flat around the local y axis, which Around turns its copies about; this
    // tilts that axis towards +z, so that the web faces the viewer.
    model.At({0, 0.8f, -0.8f}, Euler(90, 0, 0));
    model.Limb(kZero, kRight * 0.9f, 0.014f, 0.014f, kWhite).Glow().Around(kSpokes);
    for (const float radius : {0.3f, 0.55f, 0.8f}) {
        const Vec3 knot = kRight * radius;
        // With 8 spokes the far end is turned by 45 degrees, onto the next spoke, so the eight
        // copies close into a ring.
        model.Limb(knot, Euler(0, 360.0f / kSpokes, 0) * knot, 0.012f, 0.012f, kWhite).Glow().Around(kSpokes);
    }
}

void Pond(ModelBuilder& model) {
    Base(model, kBlue, kBlue.Shaded(0.7f));
    model.Cylinder(kDown * 0.02f, 0.72f, 0.04f, kGrass.Shaded(0.75f), 0.02f).Sides(20);
    for (const Vec3 top : {Vec3(0.8f, 1.05f, -0.45f), Vec3(0.95f, 0.75f, -0.2f), Vec3(-0.8f, 0.9f, -0.5f)}) {
        model.Limb(Flat(top) * 0.92f, top, 0.025f, 0.015f, kGrass.Shaded(0.6f));
        model.Ellipsoid(top, {0.06f, 0.16f, 0.06f}, Color::Hex(0x8B5A3C));
    }
    Flower(model.At({-0.78f, -0.25f, 0.4f}), Color::Hex(0xFF8FC7));
}

void Farm(ModelBuilder& model) {
    Base(model, kGrass, kEarth);
    model.Box({0.62f, 0.24f, -0.3f}, {0.6f, 0.48f, 0.5f}, kYellow, 0.1f);
    model.Box({0.62f, 0.24f, -0.3f}, {0.06f, 0.5f, 0.52f}, kEarth, 0.02f);
    for (const float x : {-0.85f, -0.55f, -0.25f}) model.Box({x, 0.35f, -0.45f}, {0.14f, 0.7f, 0.05f}, kCream, 0.02f);
    model.Box({-0.55f, 0.42f, -0.49f}, {0.86f, 0.1f, 0.04f}, kCream, 0.02f);
}

void Tower(ModelBuilder& model) {
    constexpr int kFloors = 4;
    constexpr float kFloorHeight = 0.3f;
    Base(model, kCream, kStone);
    model.At({0.62f, 0, -0.45f});
    for (int floor = 0; floor < kFloors; ++floor) {
        const auto level = static_cast<float>(floor);
        // Radii shrink from 0.36 on the ground floor to 0.285 on the fourth, while the cone on top
        // keeps 0.36 and so overhangs.
        model.Cylinder(kUp * level * kFloorHeight, 0.36f - 0.025f * level, kFloorHeight, Theme::Accent(floor), 0.04f);
    }
    model.Cone(kUp * (kFloors * kFloorHeight), 0.36f, 0.4f, kCoral);
}

void Forest(ModelBuilder& model) {
    Base(model, Color::Hex(0xC9D45A), kEarth);
    Tree(model.At({0.7f, 0, -0.5f}, kNoRotation, 0.42f), kOrange);
    Tree(model.At({-0.8f, 0, -0.4f}, kNoRotation, 0.3f), kYellow);
}

void Temple(ModelBuilder& model) {
    Base(model, kStone, kStone.Shaded(0.7f));
    model.Box({0.75f, 0.4f, -0.4f}, {0.28f, 0.8f, 0.28f}, kStone, 0.04f).Mirror();
    model.Cone({0.75f, 0.8f, -0.4f}, 0.1f, 0.14f, kInk, 0.2f).Mirror();
    model.Limb({0.75f, 1.02f, -0.4f}, {0.75f, 1.3f, -0.4f}, 0.13f, 0.02f, kYellow).Gradient(kOrange).Glow().Mirror();
}

void Reef(ModelBuilder& model) {
    Base(model, Color::Hex(0xF7E1A0), kEarth);
    for (const float x : {-0.8f, -0.6f, 0.85f}) {
        model.Tube({{x, 0, -0.4f}, {x + 0.08f, 0.35f, -0.4f}, {x - 0.08f, 0.7f, -0.4f}, {x, 1.05f, -0.4f}}, 0.08f,
                   0.03f, kGrass);
    }
    model.At({0.55f, 0, -0.1f});
    model.Limb(kZero, {0.2f, 0.45f, 0}, 0.07f, 0.06f, kCoral).Around(5);
    // At without arguments puts the frame back at the centre, undoing the offset of the coral.
    model.At().Star({-0.4f, 0.05f, 0.55f}, 0.2f, kOrange).Turn(-70, 0, 0);
    for (const Vec3 bubble : {Vec3(0.5f, 1.2f, 0), Vec3(0.65f, 1.4f, 0)}) model.Ball(bubble, 0.07f, kWhite).Glow(0.5f);
}

void Register(const char* name, const char* hero, void (*setting)(ModelBuilder&)) {
    // The function holds hero as a pointer and not its text, so the string has to outlive it. The
    // hero is looked up in here, so its template must exist by the time the diorama is built.
    const Template diorama(name, [=](SceneObject& root) {
        ModelBuilder model;
        setting(model);
        root.Add<MeshRenderer>(model.Build());
        Template::Named(hero).Instantiate(root).transform.SetLocalScale(kOne).SetLocalEulerAngles({0, -18, 0});
    });
    Resources::Register<Sprite>(name, [diorama] {
        return MakeThumbnail(diorama, {.size = {376, 344}, .yaw = 0, .pitch = 13});
    });
}

}  // namespace

void RegisterMiniGameThumbnails() {
    Register("Thumbnails/Zadera", models::kSpider, Web);
    Register("Thumbnails/FrogJump", models::kFrog, Pond);
    Register("Thumbnails/Goosed", models::kGoose, Farm);
    Register("Thumbnails/GoosedTower", models::kTowerGoose, Tower);
    Register("Thumbnails/Deer", models::kDeer, Forest);
    Register("Thumbnails/Monkey", models::kMonkey, Temple);
    Register("Thumbnails/Fish", fish::kMascot, Reef);
}

}  // namespace content
