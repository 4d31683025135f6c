/*
 * Places the player by the stored progress: at the start, two seconds after a death, and one
 * checkpoint further on when a stage is skipped. All three go through `RevivePlayer`.
 */
#include "Scripts/Logic/Monkey/Monkey_Player.h"

#include "Scripts/Event/Events.h"
#include "Scripts/Logic/Ads/AdsHelper.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Monkey/MonKey_Map_Manager.h"

namespace Game {

void Monkey_Player::RevivePlayer(Ref<Monkey_Checkpoint> checkpoint) const {
    MonKey_Map_Manager::Instance()->Rooms.at(checkpoint->index)->ActiveRoom(true);
    const Transform& place = checkpoint->transform;
    // Checkpoints face back along the course, so the half turn makes the body look ahead.
    _character->Revive(place.Position(), place.Rotation() * Euler(0, 180, 0));
}

void Monkey_Player::SkipStage() {
    // At the last checkpoint the offset is clamped, and the player revives there.
    RevivePlayer(MonKey_Map_Manager::Instance()->StoredCheckpoint(+1));
}

void Monkey_Player::OnStart() {
    EventBus<Event_Player_Die>::Subscribe(this, [this](const Event_Player_Die&) { OnPlayerDied(); });
    RevivePlayer(MonKey_Map_Manager::Instance()->StoredCheckpoint());
}

void Monkey_Player::OnPlayerDied() {
    constexpr float kReviveDelay = 2;
    AdsHelper::ShowInterstitialIfOK(AdsPlacement::Monkey_Die);
    // A second death during the wait starts it afresh, so one revival follows, not two.
    _tween.Kill();
    _tween =
        AfterRealTime(this, kReviveDelay, [this] { RevivePlayer(MonKey_Map_Manager::Instance()->StoredCheckpoint()); });
}

}  // namespace Game
