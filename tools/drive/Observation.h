#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace drive {

struct PlayerObservation {
    engine::Vec3 position;
    bool alive = true;
    std::string movement;
};

/// None in a scene without a player.
std::optional<PlayerObservation> ObservePlayer();
size_t CountCheckpoints();
size_t CountBots();

}  // namespace drive
