#include "Scripts/Logic/MiniGame/ModeHooks.h"

#include "Scripts/Logic/MiniGame/Mode.h"

namespace Game {

bool UsesHoldJump() {
    if (ActiveMode() != Mode::FrogJump) return false;
    const Ref<IFrogMode> frog = FindHook<IFrogMode>();
    return frog && frog->useHoldJump;
}

}  // namespace Game
