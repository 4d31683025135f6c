/*
 * Adds body swaps to the route following: one as soon as the manager's start check is on, and
 * otherwise on the ground before a jump that would be made in the wrong body.
 */
#include "drive/pilots/DeerPilot.h"

#include "Scripts/Logic/DeerDadi/DeerDadiManager.h"
#include "content/modes/deer/Forms.h"
#include "engine/core/Time.h"

namespace drive {

void DeerPilot::Steer() {
    if (Game::DeerDadiManager::Instance()->isStartCheck) Swap();
    CoursePilot::Steer();
}

bool DeerPilot::PrepareJump() {
    if (IsInWantedBody()) return true;
    if (IsGrounded()) Swap();
    return false;
}

bool DeerPilot::IsInWantedBody() const {
    // Starts at the step behind `_next`, so a step's own note counts only once the pilot has moved
    // on from it.
    for (size_t i = _next; i-- > 0;) {
        const std::string& note = Steps()[i].note;
        if (!note.empty()) return (note == content::kHumanForm.name) == Game::DeerDadiManager::Instance()->IsHuman();
    }
    return true;
}

void DeerPilot::Swap() {
    constexpr double kPressSeconds = 0.3;
    if (Time::RealNow() < _nextSwapAt) return;
    _nextSwapAt = Time::RealNow() + kPressSeconds;
    _hands.Click("objSkill");
}

}  // namespace drive
