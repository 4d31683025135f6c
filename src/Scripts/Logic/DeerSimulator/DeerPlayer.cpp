/*
 * Registers the first live player for `instance` and replaces the world's gravity from its start
 * until its destruction.
 */
#include "Scripts/Logic/DeerSimulator/DeerPlayer.h"

#include "engine/core/Global.h"
#include "engine/physics/Physics.h"

namespace Game {
namespace {

struct LiveDeerPlayer {
    Ref<DeerPlayer> instance;
};

}  // namespace

Ref<DeerPlayer> DeerPlayer::instance() {
    return Global<LiveDeerPlayer>().instance;
}

void DeerPlayer::OnCreate() {
    if (!instance()) Global<LiveDeerPlayer>().instance = this;
}

void DeerPlayer::OnStart() {
    _formerGravity = Physics::Gravity();
    Physics::SetGravity(_gravity);
}

void DeerPlayer::OnDestroy() {
    // Empty if the player is destroyed before it started; gravity was not changed then.
    if (_formerGravity) Physics::SetGravity(*_formerGravity);
}

}  // namespace Game
