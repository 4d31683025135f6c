#include "drive/pilots/GoosePilot.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"

namespace drive {
namespace {

constexpr const char* kWingButton = "objSkill";

}  // namespace

void GoosePilot::Interrupt() {
    CoursePilot::Interrupt();
    _hands.Release(kWingButton);
}

Task GoosePilot::Perform(const Step& step) {
    if (step.move == Step::Move::Fly) co_await TakeOff();
    co_await CoursePilot::Perform(step);
}

Task GoosePilot::TakeOff() {
    constexpr float kLongestPress = 0.5f;
    const auto isReady = [] { return Body().controller->isReadySkill && IsGrounded(); };
    const auto isAirborne = [] { return !IsGrounded(); };
    co_await Hold(isReady, Body().controller->_SkillTimeCountDown + 1);
    // The controller reads the button in a physics step, which a short click can miss.
    _hands.Press(kWingButton);
    co_await Hold(isAirborne, kLongestPress);
    _hands.Release(kWingButton);
}

}  // namespace drive
