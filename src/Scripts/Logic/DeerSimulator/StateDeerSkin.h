#pragma once

namespace Game {

/// Which of the two bodies of a player who can turn into a deer.
enum class StateDeerSkin { human, deer };

}  // namespace Game
