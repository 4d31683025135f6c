/*
 * Keeps the player's place in the tower: the stored index decides where a start, a skip, a step
 * back or an accepted return leads, and each of them ends in RevivePlayer. A death schedules a
 * return to the bottom instead, held in _tween so that ReturnToCheckpoint can cancel it. StartOver
 * and StepBack write the index and then refresh the screen themselves.
 */
#include "Scripts/Logic/GoosedTower/GoosedTower_Player.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Event/Events.h"
#include "Scripts/Logic/AI/AIWaypointManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/GoosedTower/GoosedTowerManager.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor_Manager.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Helper.h"
#include "Scripts/Logic/UI/GoosedTower/UiGoosedTowerManager.h"

namespace Game {
namespace {

int StoredIndex() {
    return DataManager::currentIndexCheckpointGoosedTower.Get();
}

AIWaypoint& StartWaypoint() {
    return *AIWaypointManager::Instance()->waypoints.at(0);
}

/// Unlike the courses', the tower's screen is not refreshed by storing its index.
void RefreshScreen() {
    if (const auto screen = FindHook<IProgressScreen>()) screen->UpdateProgress();
}

}  // namespace

void GoosedTower_Player::OnStart() {
    InitCharacter();
    EventBus<Event_Player_Die>::Subscribe(this, &GoosedTower_Player::OnPlayerDied);
}

void GoosedTower_Player::InitCharacter() {
    // A negative index counts as nothing stored. This first start takes a random position from the
    // start waypoint, whereas a return to the bottom uses the waypoint's own position.
    if (StoredIndex() < 0) {
        RevivePlayer(StartWaypoint().GetRandomPosition(), kNoRotation);
    } else {
        ReturnToCheckpoint(StoredIndex());
    }
}

void GoosedTower_Player::RevivePlayer(Vec3 position, Quat rotation) {
    // Callers such as OnPlayerDied pass kZero to mean the start; the rotation that came with it is
    // then dropped too.
    if (TowerOfHell_Helper::MeansStart(position)) {
        position = StartWaypoint().transform.Position();
        rotation = kNoRotation;
    }
    Player::Instance()->character->Revive(position, rotation);
}

void GoosedTower_Player::SkipStage() {
    const int count = static_cast<int>(TowerOfHell_Floor_Manager::Instance()->checkpoints.size());
    // Stored 3 asks for checkpoint 4. The cap comes before the addition, so with 10 checkpoints a
    // stored 12 asks for 11, and PlaceOf has to settle on the nearest there is. Nothing is stored
    // here.
    ReturnToCheckpoint(std::min(StoredIndex(), count) + 1);
}

void GoosedTower_Player::ReturnToCheckpoint(int index) {
    // A return that was paid for in the moments after a death must not be undone by that death.
    _tween.Kill();
    RevivePlayer(TowerOfHell_Floor_Manager::Instance()->PlaceOf(index).Position(), kNoRotation);
}

void GoosedTower_Player::StartOver() {
    // A pending return to the bottom is left to run.
    DataManager::currentIndexCheckpointGoosedTower.Set(DataManager::kNotStarted);
    RefreshScreen();
}

void GoosedTower_Player::StepBack() {
    const StoredInt& stored = DataManager::currentIndexCheckpointGoosedTower;
    // A stored 3 becomes 2 and the player is revived there; at 0 or below nothing is written, but
    // the revival still happens.
    if (stored.Get() > 0) stored.Set(stored.Get() - 1);
    ReturnToCheckpoint(stored.Get());
    RefreshScreen();
}

bool GoosedTower_Player::HasSomewhereToGoBack() const {
    return StoredIndex() != DataManager::kNotStarted;
}

void GoosedTower_Player::GoBack() {
    ReturnToCheckpoint(StoredIndex());
}

void GoosedTower_Player::OnPlayerDied(const Event_Player_Die& /*event*/) {
    constexpr float kReturnDelay = 2;
    // A second death within the delay restarts the wait instead of adding a second return.
    _tween.Kill();
    _tween = After(this, kReturnDelay, [this] {
        GoosedTowerManager::Instance()->uiGooseTowerManager->ActiveGoBack();
        // The stored index is left as it was, so GoBack can still lead from the bottom to the
        // checkpoint.
        RevivePlayer(kZero, kNoRotation);
    });
}

}  // namespace Game
