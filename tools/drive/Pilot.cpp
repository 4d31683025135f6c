#include "drive/Pilot.h"

namespace drive {

std::unique_ptr<Pilot> MakePilot() {
    return nullptr;
}

}  // namespace drive
