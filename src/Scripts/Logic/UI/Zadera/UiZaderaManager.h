#pragma once

#include "Scripts/Logic/UI/Course/ProgressScreen.h"

namespace Game {

class PopupTutorial;

/// The spider course's screen, which also opens the tutorial on the first start.
class UiZaderaManager final : public ProgressScreen {
public:
    UiZaderaManager();
    void SetUp() override;

    Ref<PopupTutorial> popupTutorial;
};

}  // namespace Game
