#pragma once

#include "Scripts/Logic/Platform/Platform.h"

namespace Game {

/// Kills whoever touches it or enters its trigger. Tag its solid colliders "Kill", so that bots jump them.
class PlatformKill : public Platform {
public:
    void OnCollisionEnterCallback(Character& character) override;
    void OnTriggerEnterCallback(Character& character) override;
};

class PlatformWater final : public PlatformKill {};

}  // namespace Game
