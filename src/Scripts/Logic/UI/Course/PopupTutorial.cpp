/*
 * Closes the tutorial when its start button is clicked.
 */
#include "Scripts/Logic/UI/Course/PopupTutorial.h"

#include "engine/ui/Button.h"

namespace Game {

void PopupTutorial::OnCreate() {
    BasePopup::OnCreate();
    btnStart->eventClick.Add(this, [this] { Hide(); });
}

}  // namespace Game
