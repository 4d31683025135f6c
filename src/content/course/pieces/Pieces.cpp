/*
 * Gathers the registration of each family of pieces into one call; a new family has to be added
 * here.
 */
#include "content/course/pieces/Pieces.h"

namespace content {

void RegisterPieces() {
    RegisterFootways();
    RegisterClimbs();
    RegisterFlights();
    RegisterMovers();
    RegisterConveyors();
    RegisterPads();
    RegisterFragile();
    RegisterSwitches();
    RegisterHazards();
    RegisterSweepers();
    RegisterGauntlets();
}

}  // namespace content
