#pragma once

#include "Scripts/Logic/Platform/PlatformBounce.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

/// A pad that blows up as it throws, and is gone for a moment.
class PlatformBoom final : public PlatformBounce {
public:
    void OnCollisionEnterCallback(Character& character) override;

    float scaleFxBoom = 1;

private:
    void ShowExplosion();

    Ref<ParticleSystem> _boomFX;
};

}  // namespace Game
