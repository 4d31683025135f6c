#pragma once

#include "drive/Hands.h"

// How a pilot thinks in the world's terms and acts in the camera's.
namespace drive {

/// Holds the joystick so that the body is asked to move along `wish`, a level vector up to 1 long.
void Push(Hands& hands, Vec3 wish);
enum class Tilt { Keep, Follow };
/// Drags the view a little way towards facing along `direction`. Returns the degrees still to turn.
float LookAlong(Hands& hands, Vec3 direction, Tilt tilt = Tilt::Keep);

}  // namespace drive
