/*
 * Keeps the current checkpoint and its successor as a pair, tells listeners when they are set, and
 * revives the body at the current one.
 */
#include "Scripts/Logic/Monkey/CharacterMokey.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Monkey/MonKey_Map_Manager.h"
#include "framework/core/ExtensionsList.h"

namespace Game {

Ref<Character> CharacterMokey::character() const {
    return object.Get<Character>();
}

void CharacterMokey::SetCheckpointCurrent(Ref<Monkey_Checkpoint> checkpoint) {
    _checkpointCurrent = checkpoint;
    _checkpointNext = GetClamp(MonKey_Map_Manager::Instance()->Checkpoints, checkpoint->index + 1);
    eventCheckpointChanged.Raise();
}

void CharacterMokey::Revive() const {
    // Rooms start switched off and hold their checkpoints, so the room goes on before the body is
    // placed in it.
    MonKey_Map_Manager::Instance()->Rooms.at(_checkpointCurrent->index)->ActiveRoom(true);
    const Transform& place = _checkpointCurrent->transform;
    character()->Revive(place.Position() + kUp, place.Rotation());
}

}  // namespace Game
