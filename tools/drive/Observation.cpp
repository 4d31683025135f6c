#include "drive/Observation.h"

namespace drive {

std::optional<PlayerObservation> ObservePlayer() {
    return std::nullopt;
}

size_t CountCheckpoints() {
    return 0;
}

size_t CountBots() {
    return 0;
}

}  // namespace drive
