/*
 * Steers a bot's body and brings it back after it is eaten. Each update lets the state machine set
 * `_inputAI`, partly through `MoveTo`, and then passes that input to the movement. Death hides the
 * label and starts a timer; the revival that follows raises `eventRevive`, which puts the brain
 * back to idle.
 */
#include "Scripts/Logic/FishGrow/FishAi.h"

#include "Scripts/Logic/AI/AIWaypointManager.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "framework/core/ExtensionsList.h"

namespace Game {
namespace {

constexpr float kTurnSpeed = 180;
/// In real time.
constexpr float kReviveDelay = 2;

}  // namespace

Vec3 RandomFishPosition() {
    return GetRandom(AIWaypointManager::SafeInstance()->waypoints)->GetRandomPosition();
}

FishAi::FishAi() {
    turnSpeed = kTurnSpeed;
}

// Not left until the start: a bot that a zone spawns can be eaten in the same frame.
void FishAi::OnCreate() {
    character->eventDie.Add(this, &FishAi::Character_EventDie);
    character->eventRevive.Add(this, &FishAi::Character_EventRevive);
}

void FishAi::OnUpdate() {
    _stateMachine.Update();
    character->movement->SetInputs(_inputAI);
}

Vec3 FishAi::BodyPosition() const {
    return character->transform.Position();
}

bool FishAi::MoveTo(Vec3 destination) {
    const Vec3 way = destination - BodyPosition();
    if (Length(way) < s_distanceThreshold) {
        _inputAI.moveVector = kZero;
        return true;
    }
    // The fish swims along its limited turn, not straight along `way`, so it curves towards a goal
    // that lies behind it. Scaling by the frame time keeps the turning rate independent of the
    // frame rate.
    const Vec3 heading = RotateTowards(character->transform.Forward(), Normalized(way), turnSpeed * Time::Delta());
    _inputAI.lookVector = _inputAI.moveVector = Normalized(heading);
    return false;
}

int FishAi::SetTxtLevel(int level) {
    if (level > FishCharacterSkin::kLastIndex) {
        level = Random::Range(1, FishCharacterSkin::kLastIndex + 1);
        character->fishRenderer->LoadSkin(level);
    }
    txtLv->text = FishLevelText(level);
    return level;
}

void FishAi::SetLevel(int level) {
    // A redrawn level is at most `kLastIndex` and so differs from the `level` passed in;
    // `SetTxtLevel` has then loaded the skin already. Equality means that the skin still has to be
    // loaded here.
    if (SetTxtLevel(level) == level) character->fishRenderer->LoadSkin(level);
}

void FishAi::Character_EventDie() {
    txtLv->object.SetActive(false);
    AfterRealTime(this, kReviveDelay, [this] { ReviveAtRandom(); });
}

void FishAi::ReviveAtRandom() {
    character->Revive(RandomFishPosition());
    SetTxtLevel(character->Level());
    txtLv->object.SetActive(true);
}

void FishAi::Character_EventRevive() {
    Idle();
    // Clears the movement left over from before the death, which `OnUpdate` would otherwise send
    // again.
    _inputAI.ResetInput();
}

}  // namespace Game
