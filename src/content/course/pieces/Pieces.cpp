#include "content/course/pieces/Pieces.h"

namespace content {

void RegisterPieces() {
    RegisterFootways();
}

}  // namespace content
