/*
 * Plays a course's introductory camera flight if its stored flag is still 0. The path comes from
 * `pathPoints`, so one made from the checkpoints has to be in place before `OnStart` reads it.
 */
#include "Scripts/Logic/FrogJump/TutorialCamManager.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/MiniGame/Mode.h"
#include "Scripts/Logic/Player/Player.h"

namespace Game {
namespace {

constexpr StoredInt kStartGameGoosed{"START_GAME_GOOSED", 0};

/// 1 once the mode's flight has been shown; none for a mode without one.
const StoredInt* FlownFlag(Mode mode) {
    if (mode == Mode::FrogJump) return &DataManager::startGameFrogJump;
    return mode == Mode::Goosed ? &kStartGameGoosed : nullptr;
}

}  // namespace

void TutorialCamManager::OnStart() {
    const StoredInt* flown = FlownFlag(ActiveMode());
    // The null test comes first, since a mode without a flight has no flag to read.
    if (flown == nullptr || flown->Get() != 0) return;
    std::vector<Vec3> path;
    path.reserve(pathPoints.size());
    for (const Ref<Transform>& point : pathPoints) path.push_back(point->Position() + kUp * kFlightHeight);
    Player::Instance()->cameraManager->cameraTutorial->PlayCam(std::move(path));
    // Stored as soon as the flight is started, so one that is cut short is not shown again.
    flown->Set(1);
}

void TutorialCamManager::GetPathFrormCheckPoint() {
    pathPoints.clear();
    for (const auto& checkpoint : EasyDadi_StageManager::checkpoints()) pathPoints.emplace_back(checkpoint->transform);
    std::ranges::reverse(pathPoints);
}

}  // namespace Game
