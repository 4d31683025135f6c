/*
 * Chooses the pilot by a chain of tests in which the first match wins, so their order matters.
 */
#include "drive/pilots/Pilot.h"

#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "drive/pilots/CoursePilot.h"
#include "drive/pilots/DeerPilot.h"
#include "drive/pilots/FishPilot.h"
#include "drive/pilots/FrogPilot.h"
#include "drive/pilots/GoosePilot.h"
#include "drive/pilots/MonkeyPilot.h"
#include "engine/scene/Scenes.h"

namespace drive {

std::unique_ptr<Pilot> MakePilot(Hands& hands) {
    if (Game::ActiveRules().flyJump) return std::make_unique<GoosePilot>(hands);
    if (Game::ActiveMode() == Game::Mode::Monkey) return std::make_unique<MonkeyPilot>(hands);
    if (Game::ActiveMode() == Game::Mode::FrogJump) return std::make_unique<FrogPilot>(hands);
    if (Game::ActiveMode() == Game::Mode::Deer) return std::make_unique<DeerPilot>(hands);
    // Stays below the tests for modes: their pilots follow a route too, and this one would take
    // their scenes with the plain pilot, which lacks their special moves.
    if (Scenes::FindFirst<content::Route>()) return std::make_unique<CoursePilot>(hands);
    if (Game::FishPlayer::Instance()) return std::make_unique<FishPilot>(hands);
    return nullptr;
}

}  // namespace drive
