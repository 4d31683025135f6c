/*
 * Dresses the player's fish in the skin of the stored level, opens the keep-fish popup when it
 * dies, and runs the timed giant state.
 */
#include "Scripts/Logic/FishGrow/FishPlayer.h"

#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "Scripts/Logic/UI/FishGrow/UiFish.h"

namespace Game {
namespace {

constexpr float kGiantScale = 1.5f;
/// In real time.
constexpr float kGiantSeconds = 30;

}  // namespace

void FishPlayer::OnStart() {
    character->eventDie.Add(this, [] { UiFish::Open(*FishManager::Instance()->uiFish->popupKeepFish); });
    character->fishRenderer->LoadSkin(PlayerFishLevel());
}

void FishPlayer::GaintFish() {
    SetGiant(true);
    AfterRealTime(this, kGiantSeconds, [this] { SetGiant(false); });
}

void FishPlayer::SetGiant(bool giant) {
    // Flag and scale are set together so that the giant state and the visible size agree.
    character->isGaint = giant;
    character->transform.SetLocalScale(Vec3(giant ? kGiantScale : 1));
}

}  // namespace Game
