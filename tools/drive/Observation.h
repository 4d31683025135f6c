#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace drive {

struct PlayerObservation {
    engine::Vec3 position;
    bool alive = true;
    std::string movement;
};

/// None in a scene without a player.
std::optional<PlayerObservation> ObservePlayer();
/// What the player is drawn as; none in a scene without a player.
engine::Ref<engine::SceneObject> PlayerBody();
/// While the player is dying, falling where nothing lies below to catch them, or being put back, when the camera may
/// lose them for a while.
bool PlayerOutOfPlay();
size_t CountCheckpoints();
size_t CountBots();

}  // namespace drive
