#pragma once

#include "engine/animation/AnimatorParameters.h"

/// The animator parameters and states of a character.
namespace Game::HashDictionary {

inline constexpr engine::AnimatorId velocityX = "VelocityX";
inline constexpr engine::AnimatorId velocityZ = "VelocityZ";
// These two are crossed on purpose: the animation assets expect it.
inline constexpr engine::AnimatorId climbY = "Horizontal";
inline constexpr engine::AnimatorId climbX = "Vertical";
inline constexpr engine::AnimatorId jumping = "Jumping";
inline constexpr engine::AnimatorId silking = "Silking";
inline constexpr engine::AnimatorId jumpingDouble = "JumpingDouble";
inline constexpr engine::AnimatorId climbing = "Climbing";
inline constexpr engine::AnimatorId attack = "Attack";
inline constexpr engine::AnimatorId flying = "Flying";
inline constexpr engine::AnimatorId slap = "Slap";
inline constexpr engine::AnimatorId falling = "Fall";
inline constexpr engine::AnimatorId swinging = "Swing";

inline constexpr engine::AnimatorId win = "Win";
inline constexpr engine::AnimatorId block = "SlashEnd";

}  // namespace Game::HashDictionary
