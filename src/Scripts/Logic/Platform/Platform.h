#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

/// A part of a course that hears of the characters that touch it, the player and the bots alike.
class Platform : public Component, public ICharacterCollidable {};

// These only mark what their object is. A contact stops at the nearest platform, so they also keep it from one above.
class PlatformGateStart final : public Platform {};
class PlatformRope final : public Platform {};
class PlatformWin final : public Platform {};
class PlatformSkin final : public Platform {
public:
    Ref<ParticleSystem> _vfx;
};

/// Marks the parent of platforms that belong together.
class PlatformGroup final : public Component {};

}  // namespace Game
