/*
 * Ties the player's death and checkpoints to interstitial requests, and logs the index of a
 * checkpoint.
 */
#include "Scripts/Logic/Zadera/Zadera_Player.h"

#include "Scripts/Log/LogHelper.h"
#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Course/CourseCompanion.h"

namespace Game {

void Zadera_Player::OnCreate() {
    // `character` and the object it returns must exist by now, since both are dereferenced here.
    character->character()->eventDie.Add(this, [] { AdsHelper::ShowInterstitialIfOK(AdsPlacement::Zadera_Die); });
}

void Zadera_Player::ShowCheckpointAdvert() {
    AdsHelper::ShowInterstitialIfOK(AdsPlacement::MiniGame_Zadera_Checkpoint);
}

void Zadera_Player::LogCheckpoint(int index) {
    LogHelper::Zadera_Checkpoint(index);
}

}  // namespace Game
