#include "content/course/pieces/Pieces.h"

namespace content {

void RegisterPieces() {
    RegisterFootways();
    RegisterClimbs();
}

}  // namespace content
