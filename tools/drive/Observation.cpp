/*
 * Answers questions about the running game by reading its singletons and scene objects. The three
 * functions about the player look in the same order, fish, simulator, then ordinary player, and
 * the first one found decides, so that position, body and state speak of the same player. A scene
 * without a player is no error: the answer is none, null or false.
 */
#include "drive/Observation.h"

#include "Scripts/Logic/AI/BotController.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterFallDetector.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/DeerSimulator/DeerControl.h"
#include "Scripts/Logic/DeerSimulator/DeerPlayer.h"
#include "Scripts/Logic/DeerSimulator/HumanController.h"
#include "Scripts/Logic/DeerSimulator/SimulatorBody.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "Scripts/Logic/Monkey/MonKey_Map_Manager.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor_Manager.h"
#include "engine/scene/Scenes.h"
#include "framework/core/EnumName.h"

namespace drive {

using namespace Game;

namespace {

static PlayerObservation ObserveSimulator(const DeerPlayer& player) {
    const SimulatorBody& body = player.deerControl->Body();
    // The ladder is asked about only while the body in use is the human character's own; climbing
    // then takes precedence over ground or air.
    const bool climbing = player.humanCharacter.Get() == &body && player.humanCharacter->controller->OnLadder();
    const char* footing = body.Controller().Grounded() ? "Ground" : "Air";
    return {body.transform.Position(), true, climbing ? "Climbing" : footing};
}

}  // namespace

std::optional<PlayerObservation> ObservePlayer() {
    if (const Ref<FishPlayer> fish = FishPlayer::Instance()) {
        return PlayerObservation{fish->character->transform.Position(), !fish->character->isBeAttack, "Swim"};
    }
    if (const Ref<DeerPlayer> simulator = DeerPlayer::instance()) return ObserveSimulator(*simulator);
    const Ref<Player> player = Player::Instance();
    // The player can exist without a character, and then counts as absent.
    if (!player || !player->character) return std::nullopt;
    const Character& body = *player->character;
    return PlayerObservation{body.transform.Position(), !body.WasKilled(),
                             std::string(EnumName(body.controller->stateCurrent()))};
}

Ref<SceneObject> PlayerBody() {
    if (const Ref<FishPlayer> fish = FishPlayer::Instance()) return fish->character->object;
    if (const Ref<DeerPlayer> simulator = DeerPlayer::instance()) return simulator->deerControl->Body().object;
    const Ref<Player> player = Player::Instance();
    return player && player->character ? Ref<SceneObject>(player->character->object) : nullptr;
}

bool PlayerOutOfPlay() {
    if (const Ref<FishPlayer> fish = FishPlayer::Instance()) return fish->character->isBeAttack;
    // The simulator's player is reported as alive at all times, and so is never out of play
    // either.
    if (DeerPlayer::instance()) return false;
    const Ref<Player> player = Player::Instance();
    if (!player || !player->character) return false;
    const Character& body = *player->character;
    if (body.WasKilled() || body.WasJustRevived()) return true;
    // What the game itself goes by: a fall over nothing ends in a death or the offer of the way back.
    const Ref<CharacterFallDetector> fall = body.object.Get<CharacterFallDetector>();
    // Standing on stable ground settles the matter before the look below. A body without a fall
    // detector counts as in play.
    return fall && !body.IsOnStableGround() && fall->WhatIsBelow() == CharacterFallDetector::Below::Nothing;
}

size_t CountCheckpoints() {
    // The first manager found decides; with neither present, the count comes from the stage
    // manager's list, which is reached without an instance.
    if (const auto tower = TowerOfHell_Floor_Manager::Instance()) return tower->checkpoints.size();
    if (const auto temple = MonKey_Map_Manager::Instance()) return temple->Checkpoints.size();
    return EasyDadi_StageManager::checkpoints().size();
}

size_t CountBots() {
    return Scenes::FindAll<BotController>().size();
}

}  // namespace drive
