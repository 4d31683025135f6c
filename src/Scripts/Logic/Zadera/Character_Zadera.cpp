/*
 * Ends a running grapple before the base revives the companion; the object must carry a
 * `GrappleClimb`.
 */
#include "Scripts/Logic/Zadera/Character_Zadera.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Player/GrappleClimb.h"

namespace Game {

Character_Zadera::Character_Zadera() : CourseCompanion(DataManager::currentIndexCheckpointZadera) {}

void Character_Zadera::Revive() {
    if (const Ref<GrappleClimb> grapple = object.Get<GrappleClimb>(); grapple->isGrappling) grapple->StopGrapple();
    CourseCompanion::Revive();
}

}  // namespace Game
