#pragma once

#include <functional>
#include <vector>

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// One place on the way through a course, and how to get there from the place before. Bots and the autopilot both
/// follow these, which the pieces lay down along with their geometry.
struct RouteStep {
    enum class Move {
        Run,        ///< straight at it, jumping at an edge or a wall
        Leap,       ///< jump at once, over something that an edge or a wall would not announce
        Bounce,     ///< as `Run`, but touching it is arriving: it throws the body on towards the next step
        Ladder,     ///< run into the ladder at `aim` and keep pushing
        Web,        ///< shoot at `aim`
        Fly,        ///< the goose's fly jump
        Swing,      ///< jump at the rope at `aim`, and let go on the upswing
        WallClimb,  ///< jump at the wall at `aim` and climb it
        Skill,      ///< press the skill button, and be carried there
    };

    /// Whether feet at `point` are on this step.
    [[nodiscard]] bool Covers(Vec3 point, float margin = 0) const;

    /// The middle of its floor; it may move.
    Ref<Transform> spot;
    /// The floor that is safe to stand on, along the spot's own x and z.
    Vec2 size{1, 1};
    Move move = Move::Run;
    Ref<Transform> aim;
    /// When positive, wait on the step before until this one has come that near. A spot that moves needs it set both
    /// here and on the step after.
    float waitWithin = 0;
    /// When set, wait on the step before until this holds. Bots give up waiting after 10 s.
    std::function<bool()> isClear;
    /// Off for what only the autopilot should visit; bots then head for the step after.
    bool forBots = true;
    /// Off for a way round that only bots need; it gets a waypoint, but no place in the `Route`.
    bool forPilot = true;
    /// A hint for a mode's own pilot, such as the body to be in.
    std::string note;
};

/// The way through a whole course, first step first.
class Route final : public Component {
public:
    std::vector<RouteStep> steps;
};

}  // namespace content
