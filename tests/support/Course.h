#pragma once

#include "engine/math/Math.h"

namespace Game {
class Character;
}

// What the tests of the running modes ask of the active scene.
namespace support::course {

/// The body that the player steers now.
Game::Character& Hero();
engine::Vec3 Feet();
/// In a mode with a stage registry.
engine::Vec3 Checkpoint(int index);
/// Whether the go-back popup is open.
bool IsOffered();
/// Takes away the bots that are there, and lets no more come.
void SendBotsAway();

}  // namespace support::course
