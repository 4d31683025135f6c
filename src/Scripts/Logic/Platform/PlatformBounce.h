#pragma once

#include "Scripts/Logic/Platform/Platform.h"

namespace Game {

/// Throws whoever touches it.
class PlatformBounce : public Platform {
public:
    void OnCollisionEnterCallback(Character& character) override;

    /// Metres a second.
    float horizontalForce = 18;
    float upwardForce = 4;
    /// Throws along its own forward axis instead of away from its middle.
    bool usePlatformForward = false;
};

}  // namespace Game
