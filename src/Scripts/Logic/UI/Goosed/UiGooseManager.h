#pragma once

#include "Scripts/Logic/UI/Course/ProgressScreen.h"

namespace Game {

class PopupGoBack;

/// The goose course's screen, whose countdown forgets the object checkpoints too.
class UiGooseManager final : public CountdownScreen {
public:
    UiGooseManager();

    Ref<PopupGoBack> popupGoBack;

private:
    void ReturnToStart() override;
};

}  // namespace Game
