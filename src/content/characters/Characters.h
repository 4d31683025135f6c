#pragma once

#include <functional>
#include <string>

#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Player/Player.h"
#include "content/Content.h"
#include "engine/scene/Template.h"

namespace content {

/// What sets one mode's bodies apart. Models and sounds go by their names in `Resources`.
struct BodyOptions {
    /// Leave it empty for a bot that `AI::InitSkin` will dress.
    std::string model;
    std::string jumpSound = "Sounds/Jump";
    std::string footsteps = "Sounds/Footsteps";
    /// Of the capsule, which stands on the body's origin. One that is wider than 0.4 m cannot keep to a wall.
    float radius = 0.4f;
    float height = 1.2f;
    /// Gives it a `GrappleClimb`.
    bool shootsWebs = false;
    /// Runs last, before any hook: the place to tune `controller` and to add companions to `object`.
    std::function<void(Game::Character&)> finish;
};

struct PlayerOptions {
    BodyOptions body;
    /// Builds the playing screen under `parent`.
    std::function<Game::PlayerGUI&(SceneObject& parent)> hud;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
};

/// A child of `parent` with a `Character` and all its parts. For a second body of the player, as in the deer course.
Game::Character& AddBody(SceneObject& parent, const BodyOptions& options, bool isPlayer);

/// The root object "Player", with its body, camera and screen as children. Call it while a scene is being built.
Game::Player& AddPlayer(const PlayerOptions& options);

/// A root with `AI` and `AIAvoidance`, and its body as a child. It stands still until a brain commands it: add one in
/// `finish`, to `character.object` for a course or to `character.object.Parent()` for an `AIFollowWaypoint`.
Template BotTemplate(BodyOptions options);

}  // namespace content
