#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/math/Math.h"

namespace drive {

/// The camera as drawn in one frame, and what the player did in it.
struct CameraFrame {
    /// Game time, in seconds.
    double time = 0;
    engine::Vec3 eye;
    engine::Vec3 forward;
    /// Where the player's body is.
    engine::Vec3 body;
    /// A finger turned the view in this frame: the view then turns as fast as the player asks.
    bool turnedByPlayer = false;
    /// Whether something solid now stands between the last frame's eye and the body, so that the camera had to leave
    /// its place at once. Asked only of a frame in which the view turned sharply.
    std::function<bool(engine::Vec3 lastEye)> wayShut;
};

/// What a camera did, over all the frames judged: for telling one camera from another.
struct SteadinessTally {
    /// Frames in which the view turned more than a snap, but for the player being put back or turning it, whether
    /// excused where the way was shut or not; and the largest such turn, in degrees.
    int snaps = 0;
    float largestTurn = 0;
    /// Turns of the eye-to-player distance, from coming in to going out or back, while the player kept a steady pace or
    /// stood: a swing is two.
    int turns = 0;
    /// Frames in which the eye moved although the player had stood still for long enough.
    int restlessFrames = 0;
    /// The nearest and furthest the eye was from the player.
    float nearest = 0, furthest = 0;
    /// Frames that the judge found at fault, and what was wrong in the first of them.
    int faults = 0;
    std::string first;
};

/// Judges whether the camera moves like one, from its pose frame by frame and from what the player's body does, never
/// from the rig's own state. It faults pumping (while the player keeps a steady pace or stands, the eye-to-player
/// distance swinging back and forth by more than 15% more than once in a second, where coming in and going back out is
/// one swing), snaps (the view turning more than 10° in a frame,
/// except where the player is put back or turns it, and once where the way to the body is suddenly shut) and
/// restlessness (the eye moving 2 cm a frame or more once the player has stood still for a second).
class SteadinessJudge {
public:
    /// What is wrong with the camera in this frame, or nothing.
    std::optional<std::string> Judge(const CameraFrame& frame);
    /// Forgets the frames before, as when the camera is handed back to the rig from elsewhere.
    void Forget();
    [[nodiscard]] const SteadinessTally& Tally() const { return _tally; }

private:
    std::optional<std::string> Snap(const CameraFrame& frame);
    std::optional<std::string> Pump(const CameraFrame& frame, bool steadyPace);
    std::optional<std::string> Restless(const CameraFrame& frame, bool still);

    std::optional<CameraFrame> _last;
    std::optional<engine::Vec3> _lastPace;
    SteadinessTally _tally;
    std::optional<double> _putBackAt, _turnedAt, _lastSnapAt, _stillSince;
    /// The distance's last turning point, the furthest it has gone since in the way it goes, and that way: 1 out,
    /// -1 in, 0 not yet either.
    float _turnedFrom = 0, _extreme = 0;
    int _way = 0;
    /// When each turn of the last second was made, and the distance it was made from.
    std::deque<std::pair<double, float>> _turns;
};

}  // namespace drive
