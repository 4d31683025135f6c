#pragma once

#include <optional>

#include "drive/Hands.h"

namespace drive {

/// Gets adverts and popups out of the way as a player would. It takes an offer to come back after a fall or a
/// defeat, watching its advert to the end, and turns everything else down.
class Usher {
public:
    /// Call before each frame. True while something is in the way.
    bool Attend(Hands& hands);

private:
    bool Look(Hands& hands);

    double _nextLookAt = 0;
    std::optional<double> _advertSince;
    bool _wantsReward = false;
    bool _inTheWay = false;
};

}  // namespace drive
