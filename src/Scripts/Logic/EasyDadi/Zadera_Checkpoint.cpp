/*
 * Numbers a checkpoint, picks places to put characters down on it, and announces entries on the
 * event bus without judging whether the checkpoint was already passed.
 */
#include "Scripts/Logic/EasyDadi/Zadera_Checkpoint.h"

#include "Scripts/Event/Events.h"
#include "Scripts/Logic/Character/Character.h"
#include "engine/core/Random.h"

namespace Game {

void Zadera_Checkpoint::Construct(int number) {
    index = number;
    if (_objTrigger) _objTrigger->SetActive(true);
}

Vec3 Zadera_Checkpoint::GetRandomPosition() const {
    constexpr float kHeight = 0.5f;
    // The offsets are local, so the square of possible points turns with the checkpoint.
    return transform.PointToWorld(
        {Random::Range(-kHalfSide, kHalfSide), kHeight, Random::Range(-kHalfSide, kHalfSide)});
}

void Zadera_Checkpoint::OnTriggerEnterCallback(Character& character) {
    EventBus<Event_Zadera_Checkpoint>::Post({this, character});
}

}  // namespace Game
