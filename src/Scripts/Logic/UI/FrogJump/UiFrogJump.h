#pragma once

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/UI/Course/PopupTutorial.h"
#include "Scripts/Logic/UI/Course/ProgressScreen.h"

namespace Game {

class PopupGoBack;

/// The frog course's screen.
class UiFrogJump final : public CountdownScreen {
public:
    UiFrogJump() : CountdownScreen(DataManager::currentIndexCheckpointFrogJump) {}

    /// After the opening tour; an offer that is up meanwhile is answered first.
    void OpenTTR() const { popupTutorial->OpenWhenClear(); }

    Ref<PopupTutorial> popupTutorial;
    Ref<PopupGoBack> popupGoBack;

private:
    /// Moves the body only: the progress is kept.
    void ReturnToStart() override;
};

}  // namespace Game
