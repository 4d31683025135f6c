#pragma once

#include <cstdint>

#include "engine/core/Object.h"

/// Time in seconds, fixed for the length of a frame. Game time follows the time scale; real time does not.
namespace engine::Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame counts as this long in game time, which bounds the physics steps needed to catch up.
inline constexpr float kLongestFrame = 0.1f;
/// Absorbs rounding when sums of frame times are compared with a deadline.
inline constexpr double kTolerance = 1e-5;

/// Game time since the last frame; `kFixedStep` inside a physics step.
float Delta();
float RealDelta();
/// Game time since the app started.
double Now();
double RealNow();
/// Game time since the active scene was loaded.
float SinceSceneLoad();
/// The wall clock: seconds since 1970, UTC.
double Unix();
uint64_t FrameCount();
/// How far this frame lies between the last physics step and the next, 0 to 1.
float StepFraction();

float Scale();
void SetScale(float scale);
/// Game time stands still, whatever the scale, for as long as `holder` exists or until it calls `Release`.
void Hold(Owner holder);
void Release(Owner holder);
bool IsHeld();

}  // namespace engine::Time
