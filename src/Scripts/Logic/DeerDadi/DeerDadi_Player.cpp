/*
 * Keeps two bodies acting as one player. Deaths and checkpoints are handled for both, whichever is
 * in use, so that a swap in mid-course loses neither. Both public swaps set the speed lines and
 * then meet in `SwapTo`, which moves the form, the `Player`'s character, the motion, the camera
 * and the skill button over together.
 */
#include "Scripts/Logic/DeerDadi/DeerDadi_Player.h"

#include "Scripts/Log/LogHelper.h"
#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Camera/CameraThirdPerson.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/DeerDadi/DeerDadiManager.h"
#include "Scripts/Logic/DeerDadi/Deer_Charracter_Dadi.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace Game {

void DeerDadi_Player::OnCreate() {
    for (const Ref<Character>& body : {characterHuman, characterDeer}) {
        // Either body may be the one that dies, so both get the handler.
        body->eventDie.Add(this, [] { AdsHelper::ShowInterstitialIfOK(AdsPlacement::DeerDadi_Die); });
    }
}

void DeerDadi_Player::InitCharacter() {
    Player::Instance()->AnnounceDeathOf(*characterHuman);
    Player::Instance()->AnnounceDeathOf(*characterDeer);
    Follow(*humanCharacterDeerDadi);
    Follow(*deerCharacterDeerDadi);
    character->Revive();
}

void DeerDadi_Player::OnCheckpointChanged(CourseCompanion& companion) {
    CoursePlayer::OnCheckpointChanged(companion);
    // Whether it was reached, skipped to or set by a tester, the body that is not in use gets it too.
    for (const auto& each : {deerCharacterDeerDadi, humanCharacterDeerDadi}) {
        // A companion that already holds the checkpoint, such as the one that reported it, is not
        // written again.
        if (each->checkpointCurrent() != companion.checkpointCurrent())
            each->SetCheckpointCurrent(companion.checkpointCurrent());
    }
}

void DeerDadi_Player::ShowCheckpointAdvert() {
    AdsHelper::ShowCheckpointInterstitial(AdsPlacement::MiniGame_DeerDadi_Checkpoint);
}

void DeerDadi_Player::LogCheckpoint(int index) {
    LogHelper::DeerDadi_Checkpoint(index);
}

void DeerDadi_Player::SetCharacterDeerDadi() {
    character = stateDeerSkin == StateDeerSkin::deer ? deerCharacterDeerDadi : humanCharacterDeerDadi;
}

void DeerDadi_Player::SwapHumanToDeer() {
    DeerDadiManager::Instance()->ActiveVfxSpeedLine(false);
    SwapTo(StateDeerSkin::deer);
}

void DeerDadi_Player::SwapDeerToHuman() {
    DeerDadiManager::Instance()->ActiveVfxSpeedLine(true);
    DeerDadiManager::Instance()->PlaySfxTransformCharacter();
    SwapTo(StateDeerSkin::human);
}

void DeerDadi_Player::SwapTo(StateDeerSkin form) {
    // Asking for the form already in use ends here, before a body could be switched off in favour
    // of itself.
    if (std::exchange(stateDeerSkin, form) == form) return;
    const bool toDeer = form == StateDeerSkin::deer;
    // `character` still names the old body although `stateDeerSkin` has changed; it must be read
    // before `SetCharacterDeerDadi` below moves it on.
    Character& from = *character->character();
    Character& to = toDeer ? *characterDeer : *characterHuman;
    Player& player = *Player::Instance();

    player.character = to;
    to.object.SetActive(true);
    // The motion is handed over while both bodies are switched on; only then is the old one put
    // away.
    to.controller->TakeOver(*from.controller);
    from.object.SetActive(false);
    SetCharacterDeerDadi();

    player.cameraManager->cameraThirdPerson->FollowTarget = to.transform;
    to.animator->_animator = object.GetInChildren<Animator>();
    const DeerDadiManager& manager = *DeerDadiManager::Instance();
    player.gui->objSkill->Child(0).Get<Image>()->sprite = toDeer ? manager.iconHuman : manager.iconDeer;
    // Raised last, so that listeners find the form, the character, the camera target and the
    // button already changed.
    eventSwapped.Raise();
}

}  // namespace Game
