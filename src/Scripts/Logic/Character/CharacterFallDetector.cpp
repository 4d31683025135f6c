#include "Scripts/Logic/Character/CharacterFallDetector.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "engine/physics/Physics.h"

namespace Game {
namespace {

constexpr std::string_view kStartAreaTag = "Stage0";

}  // namespace

void CharacterFallDetector::OnCreate() {
    _character = object.Get<Character>();
    MeasureFromHere();
    _character->eventRevive.Add(this, &CharacterFallDetector::MeasureFromHere);
}

void CharacterFallDetector::OnUpdate() {
    if (std::exchange(_justEnabled, false)) MeasureFromHere();
    const bool tooFar = _groundY - transform.Position().y > threshold;
    const bool stable = _character->IsOnStableGround();

    if (stable || _character->controller->stateCurrent() == CharacterKC::State::Climbing) {
        if (tooFar && stable && ActiveRules().longDropEndsFall) EndFall();
        MeasureFromHere();
    } else if (tooFar) {
        if (_raycastCheckGround &&
            Physics::Raycast(transform.Position(), kDown, _raycastCheckGroundDistance, Layer::Ground)) {
            MeasureFromHere();
        } else {
            EndFall();
        }
    }
}

void CharacterFallDetector::EndFall() {
    if (!_character->isPlayer || !ChosenRules().wayBack) return _character->Kill();
    if (const auto gui = Player::Gui()) gui->OpenPopupGoback();
}

CharacterFallDetector::Below CharacterFallDetector::WhatIsBelow() const {
    // From a little above the feet, which may rest on the very surface that is looked for.
    constexpr float kLift = 0.05f;
    const auto below = Physics::Raycast(transform.Position() + kUp * kLift, kDown, _raycastCheckGroundDistance + kLift,
                                        Layer::Default);
    if (!below) return Below::Nothing;
    const Ref<SceneObject> area = below->collider->object.Parent();
    return area && area->tag == kStartAreaTag ? Below::StartArea : Below::Course;
}

void CharacterFallDetector::CheckReturnStart() {
    switch (WhatIsBelow()) {
        case Below::Nothing: return ReturnToNearestCheckpoint(true);
        case Below::StartArea: return ReturnToStart();
        case Below::Course: return ReturnToNearestCheckpoint(false);
    }
}

void CharacterFallDetector::ReturnToStart() {
    if (_character->isPlayer && ActiveRules().startCountdown) {
        if (const auto goose = FindHook<IGooseMode>()) goose->ActiveTxtGoBack();
        return;
    }
    if (EasyDadi_StageManager::checkpoints().empty()) return;
    const Ref<ICheckpointKeeper> keeper = object.Get<ICheckpointKeeper>();
    if (_character->isPlayer && keeper) keeper->StartOver();
    const Transform& start = EasyDadi_StageManager::checkpoints().front()->transform;
    _character->Revive(start.Position(), start.Rotation());
    if (!_character->isPlayer && keeper) keeper->SetCheckpointCurrent(EasyDadi_StageManager::checkpoints().front());
}

void CharacterFallDetector::ReturnToNearestCheckpoint(bool standThere) {
    const auto& checkpoints = EasyDadi_StageManager::checkpoints();
    if (checkpoints.empty()) return;
    const int nearest = EasyDadi_StageManager::Instance()->GetNearestChecpoint(transform);
    if (const auto keeper = object.Get<ICheckpointKeeper>()) keeper->GoBackTo(nearest);
    if (!standThere) return;
    const Transform& there = checkpoints[static_cast<size_t>(nearest)]->transform;
    _character->Revive(there.Position(), there.Rotation());
}

}  // namespace Game
