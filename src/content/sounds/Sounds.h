#pragma once

#include <memory>
#include <string_view>

#include "framework/audio/AudioConfig.h"

namespace content {

/// Registers each of these in `Resources` as an `AudioConfig`, and its clip as an `AudioClip` of the same name. A star
/// marks a 3D sound, which must be placed; "loop" marks one made for looping.
///
/// Sounds/  moving     Footsteps* (loop), Hoofsteps* (loop), Jump*, JumpSpider*, JumpFrog*, JumpGoose*, JumpDeer*,
///                     JumpMonkey*, JumpSpring*, HoldCharge, Land*, Fly (loop), Swing, WebShot, WebSilk (loop), Swap
///          harm       Slap, Hit*, Death*, Splash*, DeerVoice1*, DeerVoice2*, Chaser* (loop), ChaserRoar*
///          course     Checkpoint, Finish, Bounce*, Boom, Glass*, Door*, Trap*, Elevator* (loop)
///          fish       Bite*, LevelUp*, Boost*, Shield, Giant
///          interface  Button, Popup, Unlock, Countdown, CountdownGo, AdvertJingle
/// Music/   (loops)    Home, Spider, Frog, Goose, GooseTower, Deer, Monkey, Fish
void RegisterSounds();

/// `Sound("Sounds/Jump")`; throws when there is none of that name.
std::shared_ptr<Ostrel::AudioConfig> Sound(std::string_view name);

}  // namespace content
