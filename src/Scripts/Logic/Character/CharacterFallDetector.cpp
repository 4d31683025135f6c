#include "Scripts/Logic/Character/CharacterFallDetector.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "engine/physics/Physics.h"
#include "framework/core/ExtensionsList.h"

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

void CharacterFallDetector::CheckReturnStart() {
    // From a little above the feet, which may rest on the very surface that is looked for.
    constexpr float kLift = 0.05f;
    const auto below = Physics::Raycast(transform.Position() + kUp * kLift, kDown, _raycastCheckGroundDistance + kLift,
                                        Layer::Default);
    if (!below) return;
    const Ref<SceneObject> area = below->collider->object.Parent();
    if (area && area->tag == kStartAreaTag) {
        ReturnToStart();
    } else if (ChosenRules().declineKills) {
        _character->Kill();
    } else if (ChosenRules().wayBack) {
        ReturnToNearestCheckpoint();
    }
}

void CharacterFallDetector::ReturnToStart() {
    if (_character->isPlayer && ActiveRules().startCountdown) {
        if (const auto goose = FindHook<IGooseMode>()) goose->ActiveTxtGoBack();
        return;
    }
    if (EasyDadi_StageManager::checkpoints().empty()) return;
    if (_character->isPlayer) {
        DataManager::currentIndexCheckpointFrogJump.Set(-1);
        SetCheckpoint(0);
    }
    const Transform& start = EasyDadi_StageManager::checkpoints().front()->transform;
    _character->Revive(start.Position(), start.Rotation());
    if (!_character->isPlayer) SetCheckpoint(0);
}

void CharacterFallDetector::ReturnToNearestCheckpoint() {
    if (EasyDadi_StageManager::checkpoints().empty()) return;
    const int nearest = EasyDadi_StageManager::Instance()->GetNearestChecpoint(transform);
    const bool frog = ChosenMode() == Mode::FrogJump;
    (frog ? DataManager::currentIndexCheckpointFrogJump : DataManager::currentIndexCheckPointGoosed).Set(nearest);
    SetCheckpoint(nearest - 1);
}

void CharacterFallDetector::SetCheckpoint(int index) {
    if (const auto companion = object.Get<ICheckpointKeeper>()) {
        companion->SetCheckpointCurrent(GetClamp(EasyDadi_StageManager::checkpoints(), index));
    }
}

}  // namespace Game
