/*
 * Names the callbacks for `Character`; they take references, so a forward declaration is enough.
 */
#pragma once

#include "Scripts/Logic/Character/ICollidable.h"

namespace Game {

class Character;

using ICharacterCollidable = ICollidable<Character>;

}  // namespace Game
