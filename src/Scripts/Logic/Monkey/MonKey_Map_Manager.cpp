/*
 * Numbers the checkpoints and rooms at the start and switches rooms by their distance from an
 * index. Lookups clamp checkpoints and return nothing for rooms outside the list, so the two ends
 * of the course need no cases of their own.
 */
#include "Scripts/Logic/Monkey/MonKey_Map_Manager.h"

#include "Scripts/Data/DataManager.h"
#include "framework/core/ExtensionsList.h"

namespace Game {

Ref<Monkey_Checkpoint> MonKey_Map_Manager::StoredCheckpoint(int offset) const {
    return GetClamp(Checkpoints, StoredIndex() + offset);
}

void MonKey_Map_Manager::CentreOn(int index) const {
    // For index 5, rooms 4 to 6 go on, 4 and 6 with their planes, and 3 and 7 go off. Rooms
    // farther away are left as they are.
    for (const int offset : {-2, -1, 0, 1, 2}) {
        const Ref<Monkey_Room> room = RoomAt(index + offset);
        if (!room) continue;
        const bool isNear = std::abs(offset) <= 1;
        room->ActiveRoom(isNear);
        if (isNear) room->ActiveBlackPlane(offset != 0);
    }
}

void MonKey_Map_Manager::OnStart() {
    MonoSingleton::OnStart();
    for (int i = 0; i < std::ssize(Checkpoints); ++i) Checkpoints[i]->SetIndex(i);
    for (int i = 0; i < std::ssize(Rooms); ++i) Rooms[i]->Index = i;
    for (const int offset : {-1, 0, 1}) {
        if (const auto room = RoomAt(StoredIndex() + offset)) room->ActiveRoom(true);
    }
}

int MonKey_Map_Manager::StoredIndex() const {
    // A stored 12 in a course of ten checkpoints becomes 9.
    return std::clamp<int>(DataManager::currentIndexCheckpointMonkey.Get(), DataManager::kNotStarted,
                           std::ssize(Checkpoints) - 1);
}

Ref<Monkey_Room> MonKey_Map_Manager::RoomAt(int index) const {
    return index >= 0 && index < std::ssize(Rooms) ? Rooms[index] : nullptr;
}

}  // namespace Game
