#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "engine/tween/Tween.h"

namespace Game {

class Character;
class Monkey_Checkpoint;

/// Starts the player at the stored checkpoint, and brings it back there after a death.
class Monkey_Player final : public Component, public IStageSkipper {
public:
    /// Switches the checkpoint's room on, and stands the body there facing the opposite way.
    void RevivePlayer(Ref<Monkey_Checkpoint> checkpoint) const;
    void SkipStage() override;

    Ref<Character> _character;

private:
    void OnStart() override;
    void OnPlayerDied();

    Tween _tween;
};

}  // namespace Game
