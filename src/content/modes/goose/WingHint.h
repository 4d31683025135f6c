#pragma once

#include "content/course/Route.h"
#include "content/screens/Hud.h"

namespace content {

/// A call-out beside the wing button, shown while the player stands where the route takes off and is able to fly.
void AddWingHint(const Hud& hud, const Route& route);

}  // namespace content
