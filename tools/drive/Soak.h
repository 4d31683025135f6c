#pragma once

#include <set>
#include <string>

#include "drive/Driver.h"

namespace drive {

/// Times are game time within the scene, so adverts and the ways there and back do not count.
struct SoakResult {
    double mashed = 0;
    /// The part of `mashed` in which no popup covered the joystick.
    double atControls = 0;
    double played = 0;
    int visits = 0;
    /// The checkpoints, or fish levels, at which a mash began.
    std::set<int> stages;
};

/// Mashes a scene for that long in all: in bursts, from random checkpoints, with the autopilot playing in between.
/// Throws a `DriveError` as soon as the game is broken.
SoakResult Soak(Driver& driver, const std::string& scene, double seconds);

/// Throws a `DriveError` unless every pose is sound, the player comes back to life and to the controls, and the
/// autopilot gets further from there.
void RequirePlayable(Driver& driver);

}  // namespace drive
