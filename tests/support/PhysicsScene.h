/*
 * Sets up small physics scenes: boxes, slopes, a walking capsule and a record of contacts. A test
 * sets the walker's wish and jump flag, the motor then asks the walker for its velocity and calls
 * it back after the update, and the test reads grounding and position from the motor.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Contact.h"
#include "engine/scene/SceneObject.h"

namespace support {

inline engine::BoxCollider& Box(engine::Vec3 center, engine::Vec3 size, engine::Quat rotation = engine::kNoRotation) {
    engine::SceneObject& object = engine::SceneObject::Create("box");
    object.transform.SetPose(center, rotation);
    return object.Add<engine::BoxCollider>(size);
}

/// A wide slab whose top passes through `point`, rising at that angle towards +z.
inline engine::BoxCollider& Floor(float degrees = 0, engine::Vec3 point = engine::kZero) {
    const engine::Quat tilt = engine::Euler(-degrees, 0, 0);
    // The slab is 1 thick, so its centre lies half of that below the point, along the tilted down.
    // Flat at the origin, the centre is at height -0.5 and the top at 0.
    return Box(point + tilt * engine::kDown * 0.5f, {200, 1, 200}, tilt);
}

/// The plainest controller: walks at `walk`, falls, and jumps when told to.
class Walker final : public engine::Component, public engine::ICharacterController {
public:
    static constexpr float kGravity = 30;
    // With this gravity a jump rises about 11 * 11 / (2 * 30), or 2 m.
    static constexpr float kJumpSpeed = 11;

    /// A capsule of radius 0.5 and height 2 with its feet at `position`.
    static Walker& At(engine::Vec3 position) {
        engine::SceneObject& object = engine::SceneObject::Create("walker");
        object.layer = engine::Layer::Character;
        object.transform.SetPosition(position);
        Walker& walker = object.Add<Walker>();
        walker.motor.controller = &walker;
        return walker;
    }

    [[nodiscard]] bool Grounded() const { return motor.GroundingStatus().isStableOnGround; }
    [[nodiscard]] engine::Vec3 Position() const { return motor.TransientPosition(); }

    void UpdateVelocity(engine::Vec3& velocity, float deltaTime) override {
        // In the air without a wish, the sideways speed is kept; otherwise the wish replaces it.
        // The vertical speed survives either way.
        if (Grounded() || walk != engine::kZero) velocity = walk + engine::kUp * velocity.y;
        if (!Grounded()) velocity.y -= kGravity * deltaTime;
        // Reading the flag clears it, so one request gives one jump, even in the air. Coming after
        // gravity, the jump starts at its full speed.
        if (std::exchange(jump, false)) {
            velocity.y = kJumpSpeed;
            motor.ForceUnground();
        }
    }
    void AfterCharacterUpdate(float /*deltaTime*/) override {
        if (afterStep) afterStep();
    }

    engine::CharacterMotor& motor = object.Add<engine::CharacterMotor>();
    engine::Vec3 walk = engine::kZero;
    bool jump = false;
    std::function<void()> afterStep;
};

/// Writes down contacts as "+name" and "-name", and triggers as "(name" and ")name".
class ContactLog final : public engine::Component, public engine::IContactListener {
public:
    void OnCollisionEnter(const engine::Collision& collision) override {
        // An exit leaves this alone, so it still tells of the latest enter after the contact has
        // ended.
        last = collision;
        lines.push_back("+" + collision.collider->object.name);
    }
    void OnCollisionExit(const engine::Collision& collision) override {
        lines.push_back("-" + collision.collider->object.name);
    }
    void OnTriggerEnter(engine::Collider& other) override { lines.push_back("(" + other.object.name); }
    void OnTriggerExit(engine::Collider& other) override { lines.push_back(")" + other.object.name); }

    std::vector<std::string> lines;
    engine::Collision last;
};

}  // namespace support
