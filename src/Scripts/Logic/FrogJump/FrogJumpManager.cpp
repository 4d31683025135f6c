/*
 * Adapts the shared course set-up and stages the ending. The ending runs on two real-time timers
 * set together: the player is hidden and the camera switched at once, the frog becomes the prince
 * after 2 seconds, and later the player's object returns and the stored progress is forgotten.
 */
#include "Scripts/Logic/FrogJump/FrogJumpManager.h"

#include "Scripts/Factory/FactoryPrefab.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Course/CourseCompanion.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/FrogJump/UiFrogJump.h"
#include "Scripts/Logic/UI/UiHoldJump.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/ExtensionsGameObject.h"

namespace Game {

void FrogJumpManager::SetUp() {
    if (!useHoldJump) Player::Gui()->uiHoldJump->object.SetActive(false);
    CourseManager::SetUp();
}

void FrogJumpManager::PlayVFXJump(Vec3 position) {
    vfxJump->transform.SetPosition(position);
    vfxJump->Play();
}

void FrogJumpManager::OpenTTR() {
    uiFrogJump->OpenTTR();
}

void FrogJumpManager::EndingFrogJump() {
    constexpr float kSpellSeconds = 2, kApplauseSeconds = 1;
    const Ref<Player> hero = Player::Instance();
    hero->character->object.SetActive(false);
    hero->object.SetActive(false);
    camEnding->SetActive(true);
    frog->SetActive(true);

    AfterRealTime(this, kSpellSeconds, [this] { BreakSpell(); });
    // Counted from the start of the ending, so this runs 2 + 1 = 3 seconds in, a second after the
    // spell breaks.
    AfterRealTime(this, kSpellSeconds + kApplauseSeconds, [hero] {
        hero->object.SetActive(true);
        // The body is still inactive here; its companion is reached through the object all the
        // same.
        hero->character->object.Get<CourseCompanion>()->ForgetProgress();
    });
}

void FrogJumpManager::BreakSpell() const {
    constexpr float kConfettiAhead = 2;
    // The frog is only switched off below, not destroyed, so its transform can still place the
    // confetti.
    const Transform& place = frog->transform;
    Create(FactoryPrefab::boomPrinceFX(), place.Position());
    frog->SetActive(false);
    prince->SetActive(true);
    Create(FactoryPrefab::contiFx(), place.Position() + place.Forward() * kConfettiAhead);
}

}  // namespace Game
