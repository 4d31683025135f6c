/*
 * Passes the player's touch on to two managers, one for the mood and one for the rooms. Effects,
 * ad and log entry follow only when `StoreReached` returns true, so walking back restores the
 * surroundings without celebrating again.
 */
#include "Scripts/Logic/Monkey/Monkey_Checkpoint.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Log/LogHelper.h"
#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Monkey/Manager/MonkeyManager.h"
#include "Scripts/Logic/Monkey/MonKey_Map_Manager.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"

namespace Game {

void Monkey_Checkpoint::OnTriggerEnterCallback(Character& character) {
    if (!character.isPlayer) return;
    SetMood();
    MonKey_Map_Manager::Instance()->CentreOn(index);
    if (DataManager::StoreReached(DataManager::currentIndexCheckpointMonkey, index)) CelebrateProgress();
}

void Monkey_Checkpoint::SetMood() const {
    constexpr int kNarrowRoom = 4;
    MonkeyManager& moods = *MonkeyManager::Instance();
    switch (index) {
        case 0: return moods.EnterRoom0();
        case kNarrowRoom: return moods.EnterRoom4();
        // Shared by rooms 1 to 3 and all after 4; it also widens the view from room 4's 40 back to
        // 50.
        default: return moods.EnterRoom1();
    }
}

void Monkey_Checkpoint::CelebrateProgress() const {
    Player::Gui()->PlayVfxBtnSkipAndSkin();
    PlayFX();
    // Checkpoint 0 is the start of the course, so it shows no ad.
    if (index > 0) AdsHelper::ShowCheckpointInterstitial(AdsPlacement::MiniGame_Monkey_Checkpoint);
    LogHelper::Monkey_Checkpoint(index);
}

}  // namespace Game
