#pragma once

#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/UI/Goosed/PopupGoBack.h"
#include "engine/tween/Tween.h"

namespace Game {

struct Event_Player_Die;

/// Starts the player at the stored tower checkpoint. A death leads back to the bottom, with an offer to return.
class GoosedTower_Player final : public Component, public IStageSkipper, public ITowerReturn {
public:
    void InitCharacter();
    /// A zero position stands for the tower's start, unrotated.
    void RevivePlayer(Vec3 position, Quat rotation);

    void SkipStage() override;
    void ReturnToCheckpoint(int index) override;

private:
    void OnStart() override;
    void OnPlayerDied(const Event_Player_Die& event);

    /// The pending return to the bottom.
    Tween _tween;
};

}  // namespace Game
