#pragma once

namespace content {

/// The names of the particle templates; each root has a `ParticleSystem` whose `Play` reaches all its layers.
namespace effects {

// Play when made and then destroy themselves.
inline constexpr const char* kDeath = "Effects/Death";
inline constexpr const char* kSlap = "Effects/Slap";
inline constexpr const char* kCheckpoint = "Effects/Checkpoint";
inline constexpr const char* kSwap = "Effects/Swap";
inline constexpr const char* kBoomPrince = "Effects/BoomPrince";

// Are kept by their owner and wait for `Play`; they grow with their object's scale.
inline constexpr const char* kBoom = "Effects/Boom";
/// These two appear at the feet when placed 1 m above them.
inline constexpr const char* kLanding = "Effects/Landing";
inline constexpr const char* kJump = "Effects/Jump";

// Run for as long as they are active.
inline constexpr const char* kConfetti = "Effects/Confetti";
/// These three go at the feet of whoever they belong to.
inline constexpr const char* kRunDust = "Effects/RunDust";
inline constexpr const char* kSpeedLines = "Effects/SpeedLines";
inline constexpr const char* kSparkle = "Effects/Sparkle";

}  // namespace effects

/// Puts every template above into `Resources`.
void RegisterEffects();

}  // namespace content
