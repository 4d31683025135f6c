#pragma once

#include "Scripts/Logic/UI/Course/ProgressScreen.h"

namespace Game {

/// The monkey course's screen.
class UiMonkeyManager final : public ProgressScreen {
public:
    UiMonkeyManager();
    /// Marks the player's touch as taken by the interface.
    void OnSkinClick();

private:
    [[nodiscard]] int CheckpointCount() const override;
};

}  // namespace Game
