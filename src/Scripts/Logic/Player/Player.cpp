/*
 * Turns a body's death event into a global one and sends skins to whichever bodies the mode has. A
 * deer mode, when present, takes the skin instead of the character.
 */
#include "Scripts/Logic/Player/Player.h"

#include "Scripts/Event/Events.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"

namespace Game {

Ref<PlayerGUI> Player::Gui() {
    const Ref<Player> player = Instance();
    return player ? player->gui : nullptr;
}

void Player::Dress(const SkinRef& skin) const {
    if (const auto deer = FindHook<IDeerMode>()) {
        deer->DressBothBodies(skin);
    } else if (character->CharacterSkin) {
        character->CharacterSkin->ChangeSkin(skin);
    }
}

void Player::OnStart() {
    MonoSingleton::OnStart();
    AnnounceDeathOf(*character);
}

void Player::AnnounceDeathOf(Character& body) {
    // Dropping this player's earlier listeners first keeps a body announced twice from posting
    // each death twice.
    body.eventDie.RemoveAll(this);
    body.eventDie.Add(this, [&body] { EventBus<Event_Player_Die>::Post(Event_Player_Die(body)); });
}

}  // namespace Game
