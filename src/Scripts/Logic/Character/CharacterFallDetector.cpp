/*
 * Measures how far a body has dropped below a remembered height, which is renewed on stable
 * ground, while climbing, on revival and after being switched on. Past the threshold the fall ends
 * in death or, for the player in some modes, in an offer to go back. If the offer is declined,
 * CheckReturnStart looks at what lies below and picks the place to go on from.
 */
#include "Scripts/Logic/Character/CharacterFallDetector.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Game {
namespace {

constexpr std::string_view kStartAreaTag = "Stage0";

}  // namespace

void CharacterFallDetector::OnCreate() {
    _character = object.Get<Character>();
    StartAfresh();
    // A revival moves the body. Without a fresh mark, going from height 50 to a checkpoint at 5
    // would count as a drop of 45.
    _character->eventRevive.Add(this, &CharacterFallDetector::StartAfresh);
}

void CharacterFallDetector::StartAfresh() {
    MeasureFromHere();
    _offered = false;
}

void CharacterFallDetector::OnUpdate() {
    if (std::exchange(_justEnabled, false)) StartAfresh();
    // Counted from the last mark and not from the peak of a jump. With the mark at 20 and a
    // threshold of 10, height 10 is still harmless and 9.9 is too far.
    const bool tooFar = _groundY - transform.Position().y > threshold;
    const bool stable = _character->IsOnStableGround();

    if (stable || _character->controller->stateCurrent() == CharacterKC::State::Climbing) {
        // Has to run before StartAfresh clears the offer. Where the rule is off, a body that
        // reaches the ground is forgiven the drop.
        if (tooFar && stable && ActiveRules().longDropEndsFall) EndFall();
        StartAfresh();
    } else if (tooFar) {
        if (_raycastCheckGround &&
            Physics::Raycast(transform.Position(), kDown, _raycastCheckGroundDistance, Layer::Ground)) {
            // Lowering the mark grants another full threshold. With a mark of 30 and ground in
            // reach at 19.9, the next check comes below 9.9.
            MeasureFromHere();
        } else {
            EndFall();
        }
    }
}

void CharacterFallDetector::EndFall() {
    if (!_character->isPlayer || !ChosenRules().wayBack) return _character->Kill();
    // The drop stays too far in the frames that follow, and without this flag the popup would be
    // opened again in each of them.
    if (std::exchange(_offered, true)) return;
    if (const auto gui = Player::Gui()) gui->OpenPopupGoback();
}

CharacterFallDetector::Below CharacterFallDetector::WhatIsBelow() const {
    // Whatever a body stands on holds it, though its middle may hang over the edge, above nothing at all.
    Ref<Collider> ground =
        _character->IsOnStableGround() ? _character->motor->GroundingStatus().groundCollider : nullptr;
    if (!ground) {
        // The body as wide as it is, from a little above the feet, which may rest on the very surface looked for.
        constexpr float kLift = 0.05f;
        const float radius = _character->motor->Capsule().radius;
        // With a radius of 0.5 the sphere's centre starts 0.55 above the feet, its lowest point
        // 0.05 above them. The cast is longer by the same 0.05, so it still reaches the full
        // distance below the feet.
        const auto below =
            Physics::SphereCast(transform.Position() + kUp * (radius + kLift), radius, kDown,
                                _raycastCheckGroundDistance + kLift, Physics::LayersMeeting(object.layer));
        if (!below) return Below::Nothing;
        ground = below->collider;
    }
    const Ref<SceneObject> area = ground->object.Parent();
    // The tag is looked for on the parent of the ground object, not on the object itself. Ground
    // without a parent counts as Course.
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
    // During the start countdown the player is not moved; the goose mode is just told to show its
    // text.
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
    // The checkpoint is stored in both cases, but the body is moved only if standThere is set.
    if (const auto keeper = object.Get<ICheckpointKeeper>()) keeper->GoBackTo(nearest);
    if (!standThere) return;
    const Transform& there = checkpoints[static_cast<size_t>(nearest)]->transform;
    _character->Revive(there.Position(), there.Rotation());
}

}  // namespace Game
