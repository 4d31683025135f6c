#pragma once

#include <array>

#include "Scripts/Logic/MiniGame/Mode.h"

namespace Game {

/// How a bot gets over an obstacle ahead of it.
enum class Hurdle { Jump, Fly, ChargedJump };

/// What a mode asks of the parts that every mode shares: the bodies, the controls and the bots. The shared code asks
/// these instead of naming modes; what a mode does with its own classes goes through the hooks of ModeHooks.h.
struct ModeRules {
    // Jumping and flying.

    /// Two jumps before the next landing, from the ground or not; otherwise one, from the ground or just after leaving
    /// it.
    bool doubleJump = false;
    /// The jump may be charged by holding the button, where the mode's manager asks for it. Landing ends the double
    /// jump's pose.
    bool chargedJump = false;
    /// The skill button launches a fly jump from the ground; landing ends the flight.
    bool flyJump = false;
    /// A body in the air that is not flying falls with this share of gravity.
    float weight = 1;
    /// A falling body spreads its wings, and cannot slap until it lands.
    bool flapsWhenFalling = false;
    /// A falling body takes its jump pose.
    bool jumpPoseWhenFalling = false;
    /// The player's landings show the mode's landing effect.
    bool landingEffect = false;

    // Skills and slaps.

    /// A tap on the screen shoots a web, and the bots have the web brain.
    bool webs = false;
    /// The skill button swaps the player between the deer and the human, whose running shows effects.
    bool swapsBodies = false;
    /// Slaps take one of two poses at random.
    bool secondSlapPose = false;
    /// A bot that gets up after a slap dies.
    bool slapKillsBots = false;
    Hurdle hurdle = Hurdle::Jump;

    // Falls.

    /// A long fall offers the player the way back in place of death.
    bool wayBack = false;
    /// Landing after a long drop ends the fall as falling on would.
    bool longDropEndsFall = false;
    /// A player who declines the way back in the start area is counted down to the start, not put there.
    bool startCountdown = false;
    /// A bot that makes too little headway for a while dies.
    bool stuckBotsDie = false;

    /// The scene is played through a `Player`.
    bool hasPlayer = true;
};

// A mode without a case of its own does not build, whether warnings are errors or not.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

/// The record of each mode. A switch with no default, so that the compiler asks for the case of every new mode.
constexpr ModeRules RulesFor(Mode mode) {
    switch (mode) {
        case Mode::None: return {.doubleJump = true};
        case Mode::Zadera: return {.webs = true};
        case Mode::FrogJump:
            return {.doubleJump = true,
                    .chargedJump = true,
                    .landingEffect = true,
                    .hurdle = Hurdle::ChargedJump,
                    .wayBack = true};
        case Mode::Goosed:
            return {.flyJump = true,
                    .weight = 1.3f,
                    .flapsWhenFalling = true,
                    .landingEffect = true,
                    .secondSlapPose = true,
                    .hurdle = Hurdle::Fly,
                    .wayBack = true,
                    .startCountdown = true};
        case Mode::GoosedTower:
            return {.flyJump = true,
                    .slapKillsBots = true,
                    .wayBack = true,
                    .longDropEndsFall = true,
                    .stuckBotsDie = true};
        case Mode::Deer: return {.jumpPoseWhenFalling = true, .swapsBodies = true};
        case Mode::Monkey: return {};
        case Mode::Fish: return {.hasPlayer = false};
        case Mode::DoubleJump: return {.doubleJump = true};
        case Mode::Other: return {};
    }
    return {};  // not reached: every mode has its case
}

#pragma GCC diagnostic pop

/// `RulesFor` of every mode, by `Mode`.
inline constexpr auto kModeRules = [] {
    std::array<ModeRules, kModeCount> table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = RulesFor(static_cast<Mode>(i));
    return table;
}();

constexpr const ModeRules& RulesOf(Mode mode) {
    return kModeRules.at(static_cast<size_t>(mode));
}

/// The rules of the active scene's mode.
inline const ModeRules& ActiveRules() {
    return RulesOf(ActiveMode());
}

/// The rules of the mode chosen on the home screen, or of the active one when the scene was reached without a choice.
inline const ModeRules& ChosenRules() {
    return RulesOf(ChosenMode());
}

}  // namespace Game
