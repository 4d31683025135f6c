#pragma once

#include "content/course/Piece.h"
#include "engine/physics/Contact.h"

// What the pieces with devices share: landings, triggers, sounds and the looks that have a meaning.
namespace content {

/// A plain floor that begins at `nearEdge`, with a step in its middle.
RouteStep& Landing(Piece& piece, Vec3 nearEdge, Vec2 size);
/// A landing on which the piece ends.
RouteStep& LastLanding(Piece& piece, Vec3 nearEdge, Vec2 size);

/// The floor that a piece for the fly jump begins with: the wing sign, its step, and a "hint" if the entry asks for
/// one. Returns its length.
float LayTakeOff(Piece& piece, float width);

/// A child of `object` with a box trigger that stands on `base`.
BoxCollider& AddTrigger(SceneObject& object, Vec3 base, Vec3 size);

/// Answers every touch of its object's colliders with a sound there, and with a wobble of `wobbler` if that is set.
class TouchCue final : public Component, public IContactListener {
public:
    explicit TouchCue(std::string sound, Ref<Transform> wobbler = {}) : _sound(std::move(sound)), _wobbler(wobbler) {}

    void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(*collision.collider); }
    void OnTriggerEnter(Collider& other) override;

private:
    std::string _sound;
    Ref<Transform> _wobbler;
};

/// Whatever moves is steel blue with yellow marks.
inline constexpr Color kSteel = Color::Hex(0x4F6BD8);
/// Buttons, and what they switch.
inline constexpr Color kSwitched = Color::Hex(0x2FE0A0);
inline constexpr Color kIron = Color::Hex(0x4A4763);

/// An arrowhead that lies on a floor and points along `yaw`.
Shape& DrawChevron(ModelBuilder& model, Vec3 centre, float yaw, float size, Color color);
/// A moving floor whose top is at the origin, with arrows both ways along `yaw`.
void DrawDeck(ModelBuilder& model, Vec2 size, float yaw, Color color = kSteel);
inline constexpr float kDeckThickness = 0.45f;
/// A windmill's sail in the x-y plane, reaching up from the origin.
void DrawSail(ModelBuilder& model, float length, Color cloth);
/// Two posts and a beam across the way, standing on `base`.
void DrawArch(ModelBuilder& model, Vec3 base, Vec2 size, Color color);

/// Gives `object` the cap of a floor button, and `piece` its socket. The object is on the floor, right under the piece.
Transform& AddButtonCap(Piece& piece, SceneObject& object, Color color, const std::function<void(ModelBuilder&)>& mark);
inline constexpr float kButtonRadius = 0.65f;

/// +1, -1, +1, ...
inline float Alternate(int index) {
    return index % 2 == 0 ? 1.0f : -1.0f;
}

}  // namespace content
