#pragma once

#include <cstddef>
#include <string_view>

namespace Game {

/// Whose scene a mini-game configuration names. Shared code asks the mode's rules (ModeRules.h) rather than comparing
/// scene names.
enum class Mode {
    None,  ///< there is no configuration
    Zadera,
    FrogJump,
    Goosed,
    GoosedTower,
    Deer,
    Monkey,
    Fish,
    DoubleJump,
    Other  ///< a configured scene with no rules of its own; stays last
};

inline constexpr std::size_t kModeCount = static_cast<std::size_t>(Mode::Other) + 1;

/// "MiniGame_Zadera" and so on; empty for `None` and `Other`.
std::string_view SceneNameOf(Mode mode);
/// The mode of the active scene's configuration. Cheap enough for every physics step.
Mode ActiveMode();
/// The mode chosen on the home screen, or the active one when the scene was reached without a choice.
Mode ChosenMode();

}  // namespace Game
