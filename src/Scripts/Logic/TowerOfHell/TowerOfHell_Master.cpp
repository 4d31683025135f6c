/*
 * Carries the player through deaths, skips and long falls. `StartGame` attaches a check to the
 * player's body, whose event marks the revive offer as showing once the fall is deep enough. The
 * handlers then choose a place, either a checkpoint or the zero position, and all of them end in
 * `RevivePlayer`, which swaps zero or a place below the tower for the start point.
 */
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Master.h"

#include "Scripts/Data/DataTowerOfHell.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/GoosedTower/TowerOfHell_Character_TransformCheck.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor_Manager.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Helper.h"

namespace Game {

using TowerOfHell_Helper::IsBelowTower;

void TowerOfHell_Master::OnStart() {
    std::vector<Vec3> points;
    points.reserve(pathPoints.size());
    for (const Ref<Transform>& point : pathPoints) points.push_back(point->Position());
    Player::Instance()->cameraManager->cameraTutorial->PlayCam(std::move(points));
}

void TowerOfHell_Master::StartGame() {
    Character& body = *Player::Instance()->character;
    body.DisableDieByFalling();
    body.object.Add<TowerOfHell_Character_TransformCheck>().eventTransformStable.Add(
        this, &TowerOfHell_Master::TransformCheck_EventTransformStable);
    SpawnGUIView();
}

void TowerOfHell_Master::TransformCheck_EventTransformStable(TowerOfHell_Character_TransformCheck& check) {
    // With a threshold of 15, a stable height of -16 raises the offer and -10 does not.
    if (-check.lastStablePosition().y > _dropThreshold) SpawnReviveView();
}

void TowerOfHell_Master::StaticBus_Player_Die(const Event_Player_Die& /*event*/) {
    // A second death within the delay starts the wait again, so that only one revival follows.
    _tween.Kill();
    _tween = After(this, _reviveAfterKillDuration, [this] { RevivePlayer(kZero, kNoRotation); });
}

void TowerOfHell_Master::GUI_EventSkip() {
    // One past the stored index is the next checkpoint. At the top `PlaceOf` gives the last one
    // again.
    ReviveAboveCheckpoint(DataTowerOfHell::checkpointIndex().Value() + 1);
}

void TowerOfHell_Master::Revive_EventRevive(bool success) {
    _isReviveShowing = false;
    if (success) {
        ReviveAboveCheckpoint(DataTowerOfHell::checkpointIndex().Value());
    } else if (IsBelowTower(Player::Instance()->character->transform.Position())) {
        RevivePlayer(kZero, kNoRotation);
    }
}

void TowerOfHell_Master::ReviveAboveCheckpoint(int index) {
    const Transform& place = TowerOfHell_Floor_Manager::Instance()->PlaceOf(index);
    // Raised by one up vector, so the body does not start at the checkpoint's own origin.
    RevivePlayer(place.Position() + kUp, place.Rotation());
}

void TowerOfHell_Master::RevivePlayer(Vec3 position, Quat rotation) {
    if (TowerOfHell_Helper::MeansStart(position) || IsBelowTower(position)) {
        position = _playerStartPoint->Position();
        rotation = _playerStartPoint->Rotation();
    }
    Player::Instance()->character->Revive(position, rotation);
}

}  // namespace Game
