/*
 * Decides whether jumps are charged: the active rules must allow it before the scene is searched
 * for a frog hook, and without a hook the answer is no.
 */
#include "Scripts/Logic/MiniGame/ModeHooks.h"

#include "Scripts/Logic/MiniGame/ModeRules.h"

namespace Game {

bool UsesHoldJump() {
    if (!ActiveRules().chargedJump) return false;
    const Ref<IFrogMode> frog = FindHook<IFrogMode>();
    return frog && frog->useHoldJump;
}

}  // namespace Game
