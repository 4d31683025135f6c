#pragma once

#include "Scripts/Game.h"
#include "framework/core/EventBus.h"

namespace Game {

class Character;
class Zadera_Checkpoint;

/// A character has entered a course checkpoint, for the first time or not.
struct Event_Zadera_Checkpoint : IEvent {
    Event_Zadera_Checkpoint(Ref<Zadera_Checkpoint> entered, Ref<Character> by) : checkpoint(entered), character(by) {}

    const Ref<Zadera_Checkpoint> checkpoint;
    const Ref<Character> character;
};

struct Event_Player_Die : IEvent {
    explicit Event_Player_Die(Ref<Character> dead) : character(dead) {}

    const Ref<Character> character;
};

/// Puts the camera above and behind the character.
struct Event_Player_Revive : IEvent {
    explicit Event_Player_Revive(Ref<Character> revived) : character(revived) {}

    const Ref<Character> character;
};

struct Event_Booster : IEvent {
    const bool isActive = false;
};

struct Event_ColorBlock_PlatformHide : IEvent {};
struct Event_ColorBlock_PlatformRestore : IEvent {};
struct Event_ColorBlock_RoundStart : IEvent {};
struct Event_Player_Block : IEvent {};
/// The player has used the skill, which is ready again after `cooldown` seconds. The playing screen shows the wait.
struct Event_Player_Skill : IEvent {
    explicit Event_Player_Skill(float seconds) : cooldown(seconds) {}

    const float cooldown;
};
/// The player has slapped, and may again after `cooldown` seconds. The playing screen shows the wait.
struct Event_Player_Slap : IEvent {
    explicit Event_Player_Slap(float seconds) : cooldown(seconds) {}

    const float cooldown;
};

}  // namespace Game
