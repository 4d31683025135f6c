/*
 * Keeps game time and real time side by side. `Advance` opens a frame and adds its game time to a
 * backlog, which `TakeStep` then uses up in fixed steps; the functions in `Time` read the result.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Timeline.h"

namespace engine {

void Timeline::Advance(double seconds) {
    std::erase_if(holders, [](const Owner& holder) { return !holder.Alive(); });
    // The cap comes before the scale: a frame of 0.25 s at scale 0.5 adds 0.05 s of game time,
    // while real time gets the full 0.25 s.
    const double gameSeconds = holders.empty() ? std::min<double>(seconds, Time::kLongestFrame) * scale : 0;
    ++frame;
    realDelta = static_cast<float>(seconds);
    realNow += seconds;
    delta = static_cast<float>(gameSeconds);
    now += gameSeconds;
    unsimulated += gameSeconds;
}

bool Timeline::TakeStep() {
    inStep = unsimulated + Time::kTolerance >= Time::kFixedStep;
    // The tolerance can leave the backlog slightly below zero, which `StepFraction` clamps.
    // Callers must go on until this returns false, or `inStep` stays set and `Delta` keeps
    // reporting the fixed step.
    if (inStep) unsimulated -= Time::kFixedStep;
    return inStep;
}

namespace Time {

float Delta() {
    const Timeline& time = Global<Timeline>();
    return time.inStep ? kFixedStep : time.delta;
}

float RealDelta() {
    return Global<Timeline>().realDelta;
}

double Now() {
    return Global<Timeline>().now;
}

double RealNow() {
    return Global<Timeline>().realNow;
}

float SinceSceneLoad() {
    return static_cast<float>(Now() - Global<Timeline>().sceneLoadedAt);
}

double Unix() {
    return App::Current().clock.Unix();
}

uint64_t FrameCount() {
    return Global<Timeline>().frame;
}

float StepFraction() {
    return std::clamp(static_cast<float>(Global<Timeline>().unsimulated) / kFixedStep, 0.0f, 1.0f);
}

float Scale() {
    return Global<Timeline>().scale;
}

void SetScale(float scale) {
    Global<Timeline>().scale = std::max(scale, 0.0f);
}

void Hold(Owner holder) {
    Global<Timeline>().holders.push_back(holder);
}

void Release(Owner holder) {
    std::erase(Global<Timeline>().holders, holder);
}

bool IsHeld() {
    // Asks each holder, because one may have died since `Advance` last cleared the list.
    return std::ranges::any_of(Global<Timeline>().holders, &Owner::Alive);
}

}  // namespace Time
}  // namespace engine
