#pragma once

#include "Scripts/Logic/UI/Course/ProgressScreen.h"

namespace Game {

class PopupGoBack;

/// The tower's screen. Its start is no checkpoint, so the bar counts every checkpoint, from 1.
class UiGoosedTowerManager final : public CountdownScreen {
public:
    UiGoosedTowerManager();

    void UpdateProgress() override;
    /// Offers the way back to the stored checkpoint.
    void ActiveGoBack();

    Ref<PopupGoBack> popupGoBack;

private:
    [[nodiscard]] int CheckpointCount() const override;
    void ReturnToStart() override;
};

}  // namespace Game
