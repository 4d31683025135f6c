#pragma once

#include "Scripts/Logic/MiniGame/MiniGameConfig.h"

namespace Game {

class MiniGameStatic {
public:
    /// The last choice on the home screen, to read or assign. Empty until the first, then kept for the run.
    static MiniGameRef& Current() { return Global<MiniGameStatic>()._current; }

private:
    MiniGameRef _current;
};

}  // namespace Game
