/*
 * Picks the pilot for a scene: one where there is a route, otherwise null.
 */
#include "drive/Pilot.h"

#include "drive/CoursePilot.h"
#include "engine/scene/Scenes.h"

namespace drive {

std::unique_ptr<Pilot> MakePilot(Hands& hands) {
    if (Scenes::FindFirst<content::Route>()) return std::make_unique<CoursePilot>(hands);
    return nullptr;
}

}  // namespace drive
