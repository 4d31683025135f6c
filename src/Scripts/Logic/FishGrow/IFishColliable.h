/*
 * Names the collidable interface for contacts with a `FishCharacter`.
 */
#pragma once

#include "Scripts/Logic/Character/ICollidable.h"

namespace Game {

class FishCharacter;

using IFishColliable = ICollidable<FishCharacter>;

}  // namespace Game
