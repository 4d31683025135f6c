/*
 * Builds platforms that travel on a looping animation, and lets steps ask whether a hazard will be
 * in the way of a run. `Shuttle::AddTo` fills the animation and `Along` works out the same timing
 * by arithmetic, so a change to one needs the same change to the other. `TimedStep` gives a step
 * `CanRun` as its condition.
 */
#include "content/course/pieces/Timing.h"

#include "Scripts/Logic/Platform/PlatformKill.h"
#include "Scripts/Logic/Platform/PlatformMove.h"
#include "engine/core/Time.h"

namespace content {

Ostrel::AnimationSequence& AddMotion(SceneObject& object) {
    object.Add<PlatformMover>();
    object.Add<Game::PlatformMove>();
    auto& motion = object.Add<Ostrel::AnimationSequence>();
    motion.UpdateType = UpdateType::Manual;
    motion._isAutoKill = false;
    return motion;
}

Shuttle& Shuttle::AddTo(SceneObject& object, const Plan& plan) {
    Shuttle& shuttle = object.Add<Shuttle>();
    Ostrel::AnimationSequence& motion = AddMotion(object).Loop();
    // `Repeat` keeps the fraction of the lag: 1.25 with 2 s of travel and 1 s of rest waits 0.25 *
    // 2 * 3 = 1.5 s.
    motion._delay = Repeat(plan.lag, 1) * 2 * (plan.seconds + plan.rest);
    shuttle._plan = plan;
    shuttle._roundBeganAt = Time::Now() + motion._delay;

    for (const float way : {1.0f, -1.0f}) {
        if (plan.turn == kZero) {
            motion.Move(plan.move * way, plan.seconds).SetEase(Ease::InOutSine);
        } else {
            motion.Rotate(plan.turn * way, plan.seconds).SetEase(Ease::InOutSine);
        }
        motion.Interval(plan.rest);
    }
    // Restarts the clock that `Along` reads at the end of a round, so that it cannot drift away
    // from the animation.
    motion.Call(shuttle, [&shuttle] { shuttle._roundBeganAt = Time::Now(); });
    return shuttle;
}

float Shuttle::Along(float seconds) const {
    const float half = _plan.seconds + _plan.rest;
    // Stays at 0 until the first round begins. With 2 s of travel and 1 s of rest, time 4 is 1 s
    // into the way back: progress 0.5, result 1 - 0.5.
    const float time = Repeat(std::max(static_cast<float>(Time::Now() - _roundBeganAt) + seconds, 0.0f), 2 * half);
    const float progress = Evaluate(Ease::InOutSine, Clamp01(Repeat(time, half) / _plan.seconds));
    return time < half ? progress : 1 - progress;
}

bool CanRun(Vec3 from, Vec3 to, const Threat& threat) {
    constexpr float kStride = 0.15f;
    // Whoever is told to go may be a little ahead of the mark, or slow to start.
    constexpr float kHeadStarts[] = {-0.08f, 0.06f, 0.2f};
    const int strides = static_cast<int>(Distance(from, to) / kStride);
    for (int i = 0; i <= strides; ++i) {
        const float run = kStride * static_cast<float>(i);
        for (const float late : kHeadStarts) {
            // At the start point the time asked about can be -0.08 s, so a threat has to accept
            // slightly negative times.
            if (threat(MoveTowards(from, to, run), run / kRunSpeed + late)) return false;
        }
    }
    return true;
}

void TimedStep(Piece& piece, Vec3 from, Vec3 to, Threat threat) {
    piece.Step(to, kSpot).isClear = [from, to, threat = std::move(threat)] { return CanRun(from, to, threat); };
}

SceneObject& AddKiller(Piece& piece, std::string name, Vec3 position) {
    SceneObject& killer = piece.Device(std::move(name), position);
    killer.tag = "Kill";
    killer.Add<Game::PlatformKill>();
    return killer;
}

}  // namespace content
