#pragma once

#include "Scripts/Logic/Course/CoursePlayer.h"
#include "Scripts/Logic/DeerSimulator/StateDeerSkin.h"

namespace Game {

class Character;
class Deer_Charracter_Dadi;

/// The deer course's progress, and the swap between the player's two bodies, which lie below its object. Exactly one
/// is switched on: `stateDeerSkin`, `character` and the `Player`'s character all name it.
class DeerDadi_Player final : public CoursePlayer {
public:
    void InitCharacter() override;
    void SwapHumanToDeer();
    void SwapDeerToHuman();
    /// Makes `character` agree with `stateDeerSkin`.
    void SetCharacterDeerDadi();

    Ref<Character> characterHuman;
    Ref<Character> characterDeer;
    Ref<Deer_Charracter_Dadi> humanCharacterDeerDadi;
    Ref<Deer_Charracter_Dadi> deerCharacterDeerDadi;
    StateDeerSkin stateDeerSkin = StateDeerSkin::human;

    /// The other body has taken over.
    Event<> eventSwapped;

private:
    void OnCreate() override;
    void OnCheckpointChanged(CourseCompanion& companion) override;
    void ShowCheckpointAdvert() override;
    void LogCheckpoint(int index) override;
    void SwapTo(StateDeerSkin form);
};

}  // namespace Game
