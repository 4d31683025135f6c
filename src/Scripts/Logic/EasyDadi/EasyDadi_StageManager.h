#pragma once

#include <span>

#include "Scripts/Logic/EasyDadi/EasyDadi_Stage.h"
#include "Scripts/Logic/EasyDadi/Zadera_Checkpoint.h"
#include "Scripts/Logic/MiniGame/MiniGameType.h"
#include "Scripts/Logic/SceneSingleton.h"

namespace Game {

/// One of the goose course's object checkpoints, which are numbered along with the course.
class IObjectCheckpoint {
public:
    virtual ~IObjectCheckpoint() = default;
    virtual void SetIndexObject(int index) = 0;
};

/// The registry of a course: its checkpoints in order, numbered by position, and the stage that follows each.
class EasyDadi_StageManager final : public SceneSingleton<EasyDadi_StageManager> {
public:
    struct Turn {
        int _index = 0;
        int _direction = 0;
    };

    // Of the live registry; empty in a scene without one.
    static std::span<const Ref<Zadera_Checkpoint>> checkpoints();
    static std::span<const Ref<EasyDadi_Stage>> stages();

    /// The index of the nearest, the earliest among equals; -1 without a target or checkpoints.
    [[nodiscard]] int GetNearestChecpoint(Ref<Transform> target) const;
    /// Collects the object checkpoints below this object.
    void SetUp();

    std::vector<Ref<Zadera_Checkpoint>> _checkpoints;
    std::vector<Ref<EasyDadi_Stage>> _stages;
    std::vector<Ref<IObjectCheckpoint>> _objectGoosedCheckpoints;

    // How the course was laid out.
    std::vector<Template> _stagePrefabs;
    std::vector<Turn> _turns;
    MiniGameType _miniGameType = MiniGameType::EasyDadi;
    Template _checkpointPrefab;

private:
    void OnCreate() override;
};

}  // namespace Game
