#include "drive/Steadiness.h"

#include <algorithm>

#include <fmt/format.h>

namespace drive {

using namespace engine;

namespace {

/// More than this in a frame, and the view cuts rather than turns.
constexpr float kSnapDegrees = 10;
/// A body that goes further than this in one frame has been put back, or handed to another body, not moved.
constexpr float kPutBack = 2;
/// The camera may cut to the player for this long after they are put back.
constexpr double kAfterPutBack = 0.25;
/// After the player is put back, the camera may come round behind them, down the way on, for this long.
constexpr double kComingRound = 3;
/// A view that the player turns may go on turning this long after the finger stops.
constexpr double kAfterTurning = 0.1;
/// A turn: the eye-to-player distance going back further than this share of itself from where it last turned. A swing
/// is there and back, two turns, as the camera coming in for a post and backing out again.
constexpr float kSwing = 0.15f;
/// More than one swing in a second is pumping.
constexpr int kMostTurns = 2;
constexpr double kSwingsWithin = 1;
/// A pace whose velocity changes by less than this, in m/s², is steady: about half of what falling does.
constexpr float kSteadyAcceleration = 4;
/// A body slower than this, in m/s, stands or floats still: a body setting off from rest is not, although it covers
/// less than a centimetre in its first frames.
constexpr float kStill = 0.15f;
/// That long after the player stands still, the eye is at rest: it moves less than `kRestless` a frame.
constexpr double kSettle = 1;
constexpr float kRestless = 0.02f;

bool Within(const std::optional<double>& since, double now, double seconds) {
    return since && now - *since <= seconds;
}

}  // namespace

void SteadinessJudge::Forget() {
    _last.reset();
    _lastPace.reset();
    _putBackAt.reset();
    _turnedAt.reset();
    _lastSnapAt.reset();
    _stillSince.reset();
    _way = 0;
    _turnedFrom = _extreme = 0;
    _turns.clear();
}

std::optional<std::string> SteadinessJudge::Judge(const CameraFrame& frame) {
    const float distance = Length(frame.body - frame.eye);
    _tally.nearest = _tally.furthest == 0 ? distance : std::min(_tally.nearest, distance);
    _tally.furthest = std::max(_tally.furthest, distance);
    if (!_last || frame.time <= _last->time) {
        _last = frame;
        _turnedFrom = _extreme = distance;
        return std::nullopt;
    }
    const auto dt = static_cast<float>(frame.time - _last->time);
    const Vec3 moved = frame.body - _last->body;
    if (Length(moved) > kPutBack) _putBackAt = frame.time;
    if (frame.turnedByPlayer) _turnedAt = frame.time;

    const Vec3 pace = moved / dt;
    const bool putBack = Within(_putBackAt, frame.time, kAfterPutBack);
    const bool turned = Within(_turnedAt, frame.time, kAfterTurning);
    const bool steadyPace = !putBack && !turned && _lastPace && Length(pace - *_lastPace) / dt < kSteadyAcceleration;
    const bool still = !Within(_putBackAt, frame.time, kComingRound) && !turned && Length(pace) < kStill;
    _lastPace = pace;

    std::optional<std::string> fault = Snap(frame);
    std::optional<std::string> pumped = Pump(frame, steadyPace);
    // A cut is judged as one, not as the eye moving.
    const bool cut = Angle(_last->forward, frame.forward) > kSnapDegrees;
    std::optional<std::string> restless = cut ? std::nullopt : Restless(frame, still);
    _last = frame;
    if (!fault) fault = std::move(pumped);
    if (!fault) fault = std::move(restless);
    if (fault && _tally.faults++ == 0) _tally.first = *fault;
    return fault;
}

std::optional<std::string> SteadinessJudge::Snap(const CameraFrame& frame) {
    const float turn = Angle(_last->forward, frame.forward);
    if (turn <= kSnapDegrees || Within(_putBackAt, frame.time, kAfterPutBack) ||
        Within(_turnedAt, frame.time, kAfterTurning)) {
        return std::nullopt;
    }
    ++_tally.snaps;
    _tally.largestTurn = std::max(_tally.largestTurn, turn);
    const bool lone = !Within(_lastSnapAt, frame.time, kSwingsWithin);
    _lastSnapAt = frame.time;
    if (lone && frame.wayShut && frame.wayShut(_last->eye)) return std::nullopt;
    return fmt::format("the view turned {:.0f}° in one frame{}", turn, lone ? "" : ", again within a second");
}

std::optional<std::string> SteadinessJudge::Pump(const CameraFrame& frame, bool steadyPace) {
    const float distance = Length(frame.body - frame.eye);
    while (!_turns.empty() && frame.time - _turns.front().first > kSwingsWithin) _turns.pop_front();
    if (!steadyPace) {
        // What the distance did while the player sped up, turned, fell or turned the view is not judged.
        _way = 0;
        _turnedFrom = _extreme = distance;
        _turns.clear();
        return std::nullopt;
    }
    // Each way the distance goes, it turns once it has gone far enough from where it last turned.
    bool swung = false;
    if (_way == 0) {
        if (std::abs(distance - _turnedFrom) > kSwing * _turnedFrom) {
            _way = distance > _turnedFrom ? 1 : -1;
            swung = true;
        }
        _extreme = distance;
    } else if ((distance - _extreme) * static_cast<float>(_way) >= 0) {
        _extreme = distance;
    } else if (std::abs(distance - _extreme) > kSwing * _extreme) {
        _turnedFrom = _extreme;
        _extreme = distance;
        _way = -_way;
        swung = true;
    }
    if (swung) {
        ++_tally.turns;
        _turns.emplace_back(frame.time, _turnedFrom);
    }
    if (static_cast<int>(_turns.size()) <= kMostTurns) return std::nullopt;
    float low = distance, high = distance;
    for (const auto& [time, from] : _turns) {
        low = std::min(low, from);
        high = std::max(high, from);
    }
    return fmt::format("the eye-to-player distance turned {} times within a second, between {:.1f} and {:.1f} m",
                       _turns.size(), low, high);
}

std::optional<std::string> SteadinessJudge::Restless(const CameraFrame& frame, bool still) {
    if (!still) {
        _stillSince.reset();
        return std::nullopt;
    }
    _stillSince = _stillSince.value_or(_last->time);
    const float moved = Length(frame.eye - _last->eye);
    if (frame.time - *_stillSince <= kSettle || moved < kRestless) return std::nullopt;
    ++_tally.restlessFrames;
    return fmt::format("the eye moves {:.0f} cm a frame {:.1f} s after the player stood still", moved * 100,
                       frame.time - *_stillSince);
}

}  // namespace drive
