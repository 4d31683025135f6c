#pragma once

#include "Scripts/Logic/Platform/Platform.h"

namespace engine {
class Animator;
}

namespace Game {

/// Springs when a character enters its trigger or steps off its collider, and kills it a moment later, wherever it is.
class PlatformTrap final : public Platform {
public:
    static constexpr const char* kSprungState = "MapMonkey";
    /// Seconds of real time.
    static constexpr float kKillDelay = 0.3f;

    void OnCollisionExitCallback(Character& character) override;
    void OnTriggerEnterCallback(Character& character) override { Spring(character); }

    Ref<Animator> _animator;

private:
    void Spring(Character& character);
};

}  // namespace Game
