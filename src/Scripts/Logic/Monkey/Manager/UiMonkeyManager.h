#pragma once

#include "Scripts/Logic/UI/Course/ProgressScreen.h"

namespace Game {

/// The monkey course's screen.
class UiMonkeyManager final : public ProgressScreen {
public:
    UiMonkeyManager();

private:
    [[nodiscard]] int CheckpointCount() const override;
};

}  // namespace Game
