#pragma once

#include "Scripts/Game.h"

namespace Game {

class Character;
class Monkey_Checkpoint;

/// The monkey's checkpoint companion. It follows no contacts by itself: the course goes by the stored progress.
class CharacterMokey final : public Component {
public:
    [[nodiscard]] Ref<Character> character() const;
    [[nodiscard]] Ref<Monkey_Checkpoint> checkpointCurrent() const { return _checkpointCurrent; }
    /// The last checkpoint is its own successor.
    [[nodiscard]] Ref<Monkey_Checkpoint> checkpointNext() const { return _checkpointNext; }
    void SetCheckpointCurrent(Ref<Monkey_Checkpoint> checkpoint);
    /// Revives the body a little above its checkpoint, which must have been set.
    void Revive() const;

    Event<> eventCheckpointChanged;

private:
    Ref<Monkey_Checkpoint> _checkpointCurrent;
    Ref<Monkey_Checkpoint> _checkpointNext;
};

}  // namespace Game
