/*
 * Builds the castle at the end of the frog course, on a round terrace placed in the last
 * checkpoint's frame. Everything visible goes into a single ModelBuilder in terrace coordinates
 * and is shown once at the end, while colliders are added as child objects along the way. Each
 * collider and its drawing take the same position and size, so they need to change together.
 */
#include "content/modes/frog/FrogCastle.h"

#include "content/course/Piece.h"
#include "content/course/Scenery.h"
#include "content/modes/frog/Pond.h"
#include "engine/physics/Collider.h"

namespace content {
namespace {

using namespace palette;

constexpr float kTerraceRadius = 10;
/// Its rim lies under the checkpoint's.
constexpr Vec3 kTerraceCentre{0, -0.04f, kTerraceRadius + 2.5f};
constexpr Color kStone = Color::Hex(0xFFF1E0);
constexpr Color kShadedStone = Color::Hex(0xD9C6DD);

// `height` is the drop from the terrace to the water. The profile goes 1 further down so that the
// foot of the rock stays submerged.
void DrawCrag(ModelBuilder& model, float height) {
    constexpr float kRadius = kTerraceRadius;
    model
        .Lathe(kZero,
               {{kRadius * 0.95f, -height - 1},
                {kRadius * 0.7f, -height * 0.8f},
                {kRadius * 0.55f, -height * 0.55f},
                {kRadius * 0.6f, -height * 0.3f},
                {kRadius * 0.85f, -height * 0.1f},
                {kRadius * 0.94f, -1}},
               Color::Hex(0x6F7C9C))
        .Gradient(Color::Hex(0xB9B4CC))
        .Sides(11)
        .Roughen(0.45f)
        .Faceted();
    // Radius and thickness match the solid disc made in AddCastle, so the visible edge is where
    // the footing ends.
    model.Cylinder(kDown * 1.6f, kRadius, 1.6f, Pond::kStalk, 0.3f).Gradient(kGrass).Sides(28);
}

void DrawGarden(ModelBuilder& model) {
    model.Box({0, 0, -2.6f}, {3.4f, 0.04f, 11.4f}, kYellow, 0).Sides(4);
    // Slightly thicker than the yellow strip beneath, so the two tops don't flicker through each
    // other, and 0.5 narrower, which leaves a yellow border of 0.25 on either side.
    model.Box({0, 0, -2.6f}, {2.9f, 0.06f, 11.4f}, kViolet, 0).Sides(4);
    for (const float side : {-1.0f, 1.0f}) {
        Tree(model.At({side * 7.2f, 0, -2}, kNoRotation, 1.3f), Color::Hex(0xFFA3CF));
        Bush(model.At({side * 3, 0, 1.6f}, kNoRotation, 1.6f), Pond::kStalk);
        for (int i = 0; i < 5; ++i) {
            Flower(model.At({side * 2.3f, 0, 0.4f - 1.5f * static_cast<float>(i)}, kNoRotation, 1.5f),
                   Theme::Accent(i));
        }
    }
    // Clears the last flower's frame, since the keep is drawn relative to the terrace.
    model.At();
}

/// Solid, like the keep, and too tall to be jumped on.
void AddTower(SceneObject& terrace, ModelBuilder& model, Vec3 base, float radius, float height, Color roof) {
    // The child stands at the tower's base, so the cylinder's centre is raised by half the height.
    // The roof and flag above it have no collider.
    terrace.AddChild("Tower", base).Add<CylinderCollider>(radius, height).center = kUp * height / 2.0f;
    model.At(base);
    model.Cylinder(kZero, radius, height, kShadedStone).Gradient(kStone).Sides(12);
    model.Cone(kUp * (height - 0.9f), radius, 0.9f, kStone, radius + 0.35f).Sides(12);
    model.Cone(kUp * height, radius + 0.55f, radius * 2.6f, roof.Shaded(0.8f)).Gradient(roof).Sides(12);
    model.Ellipsoid({0, height - 2.3f, -radius}, {0.35f, 0.6f, 0.12f}, kYellow).Sides(8).Glow(0.7f).Around(4);
    const Vec3 tip = kUp * (height + radius * 2.6f);
    model.Cylinder(tip + kDown * 0.3f, 0.05f, 1.7f, kWhite).Sides(4);
    model.Cushion(tip + Vec3(0.45f, 1, 0), {{-0.45f, -0.35f}, {-0.45f, 0.35f}, {0.9f, 0}}, 0.06f, kYellow).Sway(0.1f);
    model.At();
}

void AddKeep(SceneObject& terrace, ModelBuilder& model) {
    constexpr Vec3 kSize(9, 6, 5), kCentre(0, 3, 5.5f);
    // The front wall's z, 5.5 - 2.5 = 3. Battlements, door, star and banners are placed from it
    // and follow if the keep is moved or resized.
    constexpr float kFront = kCentre.z - kSize.z / 2;
    terrace.AddChild("Keep", kCentre).Add<BoxCollider>(kSize);
    model.Box(kCentre, kSize, kShadedStone, 0.15f).Gradient(kStone);
    for (const float x : {0.6f, 1.8f, 3.0f})
        model.Box({x, kSize.y + 0.3f, kFront + 0.3f}, {0.75f, 0.7f, 0.6f}, kStone).Sides(4).Mirror();
    model.Ellipsoid({0, 0.6f, kFront}, {1.7f, 3, 0.2f}, kYellow).Sides(16);
    // Reaches 0.1 further forward than the yellow ellipsoid, which therefore shows only as a frame
    // around the door.
    model.Ellipsoid({0, 0.6f, kFront - 0.05f}, {1.4f, 2.7f, 0.25f}, Pond::kBark).Sides(16);
    model.Star({0, 4.7f, kFront - 0.1f}, 0.7f, kYellow).Glow(0.5f);
    model
        .Cushion({2.5f, 4, kFront - 0.08f},
                 {{-0.45f, 1.1f}, {0.45f, 1.1f}, {0.45f, -0.8f}, {0, -1.3f}, {-0.45f, -0.8f}}, 0.06f, kBlue)
        .Mirror();
    for (const float side : {-1.0f, 1.0f}) {
        AddTower(terrace, model, {side * 5, 0, 3.6f}, 1.6f, 8, kViolet);
        AddTower(terrace, model, {side * 3.6f, 0, 7.4f}, 1.3f, 10.5f, Color::Hex(0xFF8FC7));
    }
    // Its base lies within the keep's walls, so only the part above the roof at 6 is seen.
    AddTower(terrace, model, {0, 0, 6.4f}, 2.1f, 13, kBlue);
}

}  // namespace

SceneObject& AddCastle(SceneObject& parent, const Transform& lastCheckpoint) {
    SceneObject& castle = parent.AddChild("Castle");
    castle.transform.SetPose(lastCheckpoint.Position(), lastCheckpoint.Rotation());
    SceneObject& terrace = castle.AddChild("Terrace", kTerraceCentre);
    MakeSolid(terrace, {.size = Vec2(2 * kTerraceRadius), .thickness = 1.6f, .round = true});

    ModelBuilder model;
    // Uses the terrace's world position, so the castle's pose must be set first. The lower limit
    // of 2 keeps some rock under a terrace that is near the water.
    DrawCrag(model, std::max(terrace.transform.Position().y - Pond::kWaterLevel, 2.0f));
    DrawGarden(model);
    AddKeep(terrace, model);
    Show(terrace, model).farDistance = 60;
    return castle;
}

}  // namespace content
