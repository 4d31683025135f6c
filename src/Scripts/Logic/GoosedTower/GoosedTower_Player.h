#pragma once

#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "engine/tween/Tween.h"

namespace Game {

struct Event_Player_Die;

/// Starts the player at the stored tower checkpoint. A death leads back to the bottom, with an offer to return. The one
/// writer of the stored tower index but for its checkpoints, which raise it through `DataManager::StoreReached`.
class GoosedTower_Player final : public Component, public IStageSkipper, public IWayBack {
public:
    void InitCharacter();
    /// A zero position stands for the tower's start, unrotated.
    void RevivePlayer(Vec3 position, Quat rotation);
    /// Revives the player, unrotated, at the tower checkpoint of that index or the nearest that there is.
    void ReturnToCheckpoint(int index);
    /// The stored progress is forgotten; the player is not moved.
    void StartOver();
    /// The stored index goes down by one, unless it is at the first checkpoint or below, and the player is revived
    /// there.
    void StepBack();

    void SkipStage() override;

    [[nodiscard]] bool HasSomewhereToGoBack() const override;
    /// Back to the stored checkpoint.
    void GoBack() override;
    [[nodiscard]] Decline WhatDeclineDoes() const override { return Decline::ForgetProgress; }
    void GiveUp() override { StartOver(); }
    /// The tower revives the dead by itself.
    [[nodiscard]] bool AwaitsAnswer() const override { return false; }

private:
    void OnStart() override;
    void OnPlayerDied(const Event_Player_Die& event);

    /// The pending return to the bottom.
    Tween _tween;
};

}  // namespace Game
