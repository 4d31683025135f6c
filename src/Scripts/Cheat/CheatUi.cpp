/*
 * Connects the buttons of a hidden panel to the running game. The step handlers look up the mode's
 * objects at each click instead of keeping them, so one panel serves different modes, and a click
 * for which nothing is found does nothing. Both directions try a course first and then the tower.
 */
#include "Scripts/Cheat/CheatUi.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/Course/CoursePlayer.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/EasyDadi/Zadera_Checkpoint.h"
#include "Scripts/Logic/GoosedTower/GoosedTower_Player.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "engine/ui/Button.h"

namespace Game {
namespace {

/// None outside the four courses.
Ref<CoursePlayer> Course() {
    return EasyDadi_StageManager::checkpoints().empty() ? nullptr : FindHook<CoursePlayer>();
}

// Puts the player at a random place within the checkpoint; without a player nothing happens.
void ReviveWithin(const Zadera_Checkpoint& checkpoint) {
    if (const Ref<Player> player = Player::Instance()) {
        player->character->Revive(checkpoint.GetRandomPosition(), kNoRotation);
    }
}

/// The stored index is the mode's business: it rises when the player arrives.
void StepForward() {
    if (const auto course = Course()) {
        course->SkipStage();
    } else if (const auto tower = FindHook<GoosedTower_Player>()) {
        tower->SkipStage();
    }
}

void StepBack() {
    if (const auto course = Course()) {
        CourseCompanion& companion = *course->character;
        // The companion steps back first, so the checkpoint read afterwards is the one it went
        // back to. If it cannot step back, the player stays put.
        if (companion.StepBack()) ReviveWithin(*companion.checkpointCurrent());
    } else if (const auto tower = FindHook<GoosedTower_Player>()) {
        tower->StepBack();
    } else if (const auto checkpoints = EasyDadi_StageManager::checkpoints(); !checkpoints.empty()) {
        // With checkpoints but neither a course player nor a tower player, back means the very
        // first checkpoint.
        ReviveWithin(*checkpoints.front());
    }
}

}  // namespace

void CheatUi::OnCreate() {
    btnCheat->eventClick.Add(this, &CheatUi::CheckDoubleTap);
    btnClose->eventClick.Add(this, [this] { popupCheat->SetActive(false); });
    btnOnOffUi->eventClick.Add(this, &CheatUi::ToggleInterface);
    btnBackCheckpoint->eventClick.Add(this, StepBack);
    btnNextCheckpoint->eventClick.Add(this, StepForward);
}

void CheatUi::CheckDoubleTap() {
    // Taps at 5.0 and 5.2 s are 0.2 apart and open the panel. The initial -1 keeps a first tap at
    // time 0 from counting as a second one.
    if (Time::Now() - lastClickTime < doubleClickThreshold) popupCheat->SetActive(true);
    lastClickTime = Time::Now();
}

void CheatUi::ToggleInterface() {
    isOn = !isOn;
    // Each mode's own screen lies within the playing screen, and goes with it.
    if (const auto gui = FindHook<PlayerGUI>()) gui->object.SetActive(isOn);
}

}  // namespace Game
