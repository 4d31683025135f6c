/*
 * Shows the stored checkpoint index as text and bar, and can count the player down to a return to
 * the start. The countdown is a task that watches the same stored value, so progress made
 * elsewhere ends it without a call to this screen.
 */
#include "Scripts/Logic/UI/Course/ProgressScreen.h"

#include <fmt/core.h>

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerControl.h"
#include "Scripts/Logic/UI/UIProgressBar.h"
#include "engine/ui/Label.h"

namespace Game {

void ProgressScreen::UpdateProgress() {
    // The stored value is an index from 0, so ten checkpoints end at "9/9".
    Show(_progress.Get(), CheckpointCount() - 1);
}

void ProgressScreen::OnSkinClick() {
    Player::Instance()->control->isTouchUi = true;
}

int ProgressScreen::CheckpointCount() const {
    return static_cast<int>(EasyDadi_StageManager::checkpoints().size());
}

void ProgressScreen::Show(int reached, int total) const {
    reached = std::max(0, std::min(reached, total));
    const float fill = InverseLerp(0, static_cast<float>(total), static_cast<float>(reached));
    uiProgressBar->UpdateProgress(fmt::format("{0}/{1}", reached, total), fill);
}

void CountdownScreen::ActiveTxtGoBack() {
    // Otherwise two countdowns would write to the same label.
    _countdown.Stop();
    // Not a routine, which would end with its text still up if the screen were hidden meanwhile.
    _countdown = RunTask(this, CountDown());
}

Task CountdownScreen::CountDown() {
    const auto hasAdvanced = [this, before = _progress.Get()] { return _progress.Get() > before; };
    txtGoBack->object.SetActive(true);
    // A time of 3 shows 3, 2, 1 and 0 for a second each, so the return comes after four seconds.
    // Progress is looked at once a second.
    for (int left = static_cast<int>(std::ceil(std::max(countdownTime, 0.0f))); left >= 0 && !hasAdvanced(); --left) {
        txtGoBack->text = fmt::format("Back to start in {}s", left);
        co_await Seconds(1);
    }
    txtGoBack->object.SetActive(false);
    // Asked again, because the loop also ends when progress was made.
    if (!hasAdvanced()) ReturnToStart();
}

void CountdownScreen::ReturnToStart() {
    Player::Instance()->character->object.Get<CourseCompanion>()->ReturnToStart();
}

}  // namespace Game
