#pragma once

#include "Scripts/Logic/Monkey/Monkey_Checkpoint.h"
#include "Scripts/Logic/Monkey/Monkey_Room.h"
#include "Scripts/Logic/SceneSingleton.h"

namespace Game {

/// The temple's checkpoints and rooms in course order; room i belongs to checkpoint i. The scene is built with its
/// rooms switched off, and only those around the player are ever on.
class MonKey_Map_Manager final : public SceneSingleton<MonKey_Map_Manager> {
public:
    /// The checkpoint that many after the stored one, or the nearest that there is.
    [[nodiscard]] Ref<Monkey_Checkpoint> StoredCheckpoint(int offset = 0) const;
    /// Switches that room and its neighbours on, the neighbours behind their black planes, and the next two off.
    void CentreOn(int index) const;

    std::vector<Ref<Monkey_Checkpoint>> Checkpoints;
    std::vector<Ref<Monkey_Room>> Rooms;

private:
    void OnStart() override;
    [[nodiscard]] int StoredIndex() const;
    /// None beyond either end.
    [[nodiscard]] Ref<Monkey_Room> RoomAt(int index) const;
};

}  // namespace Game
