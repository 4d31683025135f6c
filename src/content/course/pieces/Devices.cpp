/*
 * Builds the parts that several pieces share. The landing helpers lay a floor together with its
 * route step, so that the two cannot drift apart. The drawing functions only add shapes to the
 * model they are given and leave it to the caller to show them. AddButtonCap does both: the socket
 * goes into the piece's fixed decor, but the cap becomes an object of its own that can be moved.
 */
#include "content/course/pieces/Devices.h"

#include "Scripts/Logic/BGM/PlaySound.h"
#include "content/sounds/Sounds.h"
#include "engine/tween/Tween.h"

namespace content {

using namespace palette;

RouteStep& Landing(Piece& piece, Vec3 nearEdge, Vec2 size) {
    // Narrower than the floor, so that bots set off in line with what comes next.
    constexpr float kLane = 1;
    return piece.Step(piece.Floor(nearEdge + kForward * size.y / 2.0f, {.size = size}), Vec2(kLane));
}

RouteStep& LastLanding(Piece& piece, Vec3 nearEdge, Vec2 size) {
    // The end is set first so that the landing's step can be returned directly. Callers may still
    // adjust that step, as the start gate does with its size.
    piece.End(nearEdge + kForward * size.y);
    return Landing(piece, nearEdge, size);
}

BoxCollider& AddTrigger(SceneObject& object, Vec3 base, Vec3 size) {
    SceneObject& trigger = object.AddChild("Trigger", base);
    trigger.layer = Layer::Trigger;
    // Raised by half its height, so that the box stands on `base` instead of being centred there.
    auto& box = trigger.Add<BoxCollider>(size, kUp * size.y / 2.0f);
    box.isTrigger = true;
    return box;
}

// Solid contacts arrive here too, as OnCollisionEnter forwards to this method. Without a wobbler
// only the sound plays. The wobble always ends at scale one, so the wobbler has to be something
// that rests at that scale.
void TouchCue::OnTriggerEnter(Collider& other) {
    constexpr Vec3 kSquashed(1.2f, 0.4f, 1.2f);
    constexpr float kWobbleTime = 0.7f;
    if (other.object.layer != Layer::Character) return;
    Game::PlaySoundAt(Sound(_sound), other.transform.Position());
    if (_wobbler) tween::Scale(_wobbler->SetLocalScale(kSquashed), kOne, kWobbleTime).SetEase(Ease::OutElastic);
}

Shape& DrawChevron(ModelBuilder& model, Vec3 centre, float yaw, float size, Color color) {
    std::vector<Vec2> outline = {{0, 0.4f},   {0.6f, -0.15f}, {0.6f, -0.5f},
                                 {0, -0.05f}, {-0.6f, -0.5f}, {-0.6f, -0.15f}};
    // The figure is a fan about its centre, which must lie well inside it.
    for (Vec2& point : outline) point = (point - Vec2(0, 0.15f)) * size;
    return model.Cushion(centre, std::move(outline), 0.02f, color).Turn(90, yaw, 0).Glow(0.4f);
}

void DrawDeck(ModelBuilder& model, Vec2 size, float yaw, Color color) {
    constexpr float kRim = 0.36f;
    const float shorter = std::min(size.x, size.y);
    model.Box(kDown * kDeckThickness / 2.0f, {size.x, kDeckThickness, size.y}, kCream.Shaded(0.8f), 0.14f)
        .Gradient(kWhite);
    model.Box(kZero, {size.x - kRim, 0.04f, size.y - kRim}, color, 0);
    model.Cone(kDown * kDeckThickness, shorter * 0.36f, 0.4f, color.Shaded(0.8f), shorter * 0.2f)
        .Turn(180, 0, 0)
        .Sides(8);
    model.Ball(kDown * (kDeckThickness + 0.4f), shorter * 0.16f, kYellow).Sides(6).Glow();
    for (const float way : {yaw, yaw + 180}) {
        // Each arrow sits off centre in the direction it points. On a deck whose shorter side is 3
        // they are 0.72 from the middle, above the coloured panel, whose top is at 0.02.
        DrawChevron(model, Euler(0, way, 0) * Vec3(0, 0.04f, shorter * 0.24f), way, shorter * 0.3f, kYellow);
    }
}

void DrawSail(ModelBuilder& model, float length, Color cloth) {
    constexpr int kSlats = 6;
    const float spar = 0.035f * length, width = 0.22f * length, root = 0.22f * length;
    model.Box(kUp * length / 2.0f, {spar, length, spar}, kEarth.Shaded(0.7f), 0);
    model.Box({0, (root + length) / 2, 0}, {width, length - root, spar / 4}, cloth, 0).Glow(0.5f);
    for (int i = 0; i < kSlats; ++i) {
        // Dividing by one less than the count puts a slat on both ends of the cloth. A sail of
        // length 10 has cloth from 2.2 to 10 and a slat every 1.56.
        const float y = Lerp(root, length, static_cast<float>(i) / (kSlats - 1));
        model.Box(kUp * y, {width + spar, spar / 2, spar * 0.6f}, kEarth, 0);
    }
}

void DrawArch(ModelBuilder& model, Vec3 base, Vec2 size, Color color) {
    // Replaces whatever frame the model had, and the At() at the end resets it, so a caller must
    // set its own frame again afterwards.
    model.At(base);
    // The posts start 0.6 below the base, so that no gap shows under them. `size.x` is measured
    // between their centres.
    model.Cylinder({size.x / 2, -0.6f, 0}, 0.2f, size.y + 0.6f, color.Shaded(0.8f)).Gradient(color).Sides(8).Mirror();
    model.Box(kUp * size.y, {size.x + 0.7f, 0.45f, 0.5f}, color, 0.12f).Sides(4);
    model.Ball({size.x / 2, size.y + 0.45f, 0}, 0.27f, kYellow).Sides(8).Mirror();
    model.At();
}

Transform& AddButtonCap(Piece& piece, SceneObject& object, Color color,
                        const std::function<void(ModelBuilder&)>& mark) {
    constexpr float kTravel = 0.09f;
    // Drawn in the piece's frame from a local position, which is why the object must be directly
    // under the piece.
    piece.decor.Cylinder(object.transform.LocalPosition(), kButtonRadius + 0.16f, 0.06f, kIron).Sides(14);
    SceneObject& cap = object.AddChild("Cap", kUp * kTravel);
    ModelBuilder model;
    // The cap reaches from the floor to 0.18. Pushed down by kTravel its top is at 0.09, still
    // above the socket's 0.06.
    model.Cylinder(kDown * kTravel, kButtonRadius, 2 * kTravel, color, 0.05f).Sides(14).Glow(0.35f);
    mark(model.At(kUp * (kTravel + 0.01f)));
    Show(cap, model).castShadows = false;
    return cap.transform;
}

}  // namespace content
