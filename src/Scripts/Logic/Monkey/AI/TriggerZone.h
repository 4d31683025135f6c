#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"

namespace Game {

class EnemyAI;

/// Sets its chaser on the player for as long as the player is inside its trigger.
class TriggerZone final : public Component, public ICharacterCollidable {
public:
    void OnTriggerEnterCallback(Character& character) override;
    void OnTriggerExitCallback(Character& character) override;

    Ref<EnemyAI> botAI;
    TaskHandle chaseCoroutine;

private:
    Task ChasePlayerRoutine(Ref<Transform> player);
};

}  // namespace Game
