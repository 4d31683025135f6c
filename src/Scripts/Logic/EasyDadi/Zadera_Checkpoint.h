#pragma once

#include "Scripts/Logic/EasyDadi/CheckpointBase.h"

namespace Game {

/// A course checkpoint. Posts `Event_Zadera_Checkpoint` for every character that enters its trigger.
class Zadera_Checkpoint final : public CheckpointBase {
public:
    /// Characters are put down up to this far from the middle along both of its horizontal axes.
    static constexpr float kHalfSide = 2.4f;

    /// Numbers it and switches its trigger on.
    void Construct(int number);
    [[nodiscard]] Vec3 GetRandomPosition() const;

    void OnTriggerEnterCallback(Character& character) override;

    Ref<SceneObject> _objTrigger;
};

}  // namespace Game
