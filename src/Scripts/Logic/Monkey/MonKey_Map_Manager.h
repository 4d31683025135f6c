#pragma once

#include "Scripts/Logic/Monkey/Monkey_Checkpoint.h"
#include "Scripts/Logic/Monkey/Monkey_Room.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

/// The temple's checkpoints and rooms in course order; room i belongs to checkpoint i. The scene is built with its
/// rooms switched off, and only those around the player are ever on.
class MonKey_Map_Manager final : public MonoSingleton<MonKey_Map_Manager> {
public:
    /// The checkpoint that many after the stored one, or the nearest that there is.
    [[nodiscard]] Ref<Monkey_Checkpoint> StoredCheckpoint(int offset = 0) const;
    /// Switches that room and its neighbours on, the neighbours behind their black planes, and the next two off.
    void CentreOn(int index) const;

    [[nodiscard]] bool PersistAcrossScenes() const override { return persistAcrossScenes; }

    std::vector<Ref<Monkey_Checkpoint>> Checkpoints;
    std::vector<Ref<Monkey_Room>> Rooms;
    bool persistAcrossScenes = false;

private:
    void OnStart() override;
    [[nodiscard]] int StoredIndex() const;
    /// None beyond either end.
    [[nodiscard]] Ref<Monkey_Room> RoomAt(int index) const;
};

}  // namespace Game
