#pragma once

#include "Scripts/Logic/EasyDadi/CheckpointBase.h"

namespace Game {

/// Every touch by the player sets its room's mood and neighbourhood; the first stores the progress. It faces back
/// along the course.
class Monkey_Checkpoint final : public CheckpointBase {
public:
    void OnCollisionEnterCallback(Character& character) override { OnTriggerEnterCallback(character); }
    void OnTriggerEnterCallback(Character& character) override;

private:
    void SetMood() const;
    void CelebrateProgress() const;
};

}  // namespace Game
