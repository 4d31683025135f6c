#pragma once

#include "content/course/Route.h"
#include "drive/pilots/Pilot.h"
#include "engine/core/Random.h"

namespace Game {
class Character;
}

namespace drive {

/// Follows the scene's `Route`. Whenever it dies, is knocked over or misses a step, it looks where it is and takes up
/// the route from there. A mode's pilot overrides `Perform` for the moves that only that mode has.
class CoursePilot : public Pilot {
public:
    explicit CoursePilot(Hands& hands);

    void Steer() override;
    void Interrupt() override;
    [[nodiscard]] bool Finished() const override { return _finished; }

protected:
    using Step = content::RouteStep;

    /// Gets from the step before to `step`. It has succeeded when the body is on the step afterwards.
    virtual Task Perform(const Step& step);
    /// Called every frame on the way. Until it is true the pilot does not leave its step.
    virtual bool PrepareJump() { return true; }
    virtual void Jump();

    /// Runs there, jumping at edges and walls. Gives up on landing far below, or after a while.
    Task RunTo(const Step& step);
    /// Stays on the step before, or where it stands, until `condition` holds or `seconds` have passed.
    Task Hold(std::function<bool()> condition, float seconds);
    /// One frame's steering towards a point that moves at `drift`, on the ground or in the air.
    void HeadFor(Vec3 point, Vec3 drift = kZero);
    /// Whether running on along `direction` takes a jump now.
    [[nodiscard]] bool NeedsJump(Vec3 direction, float distanceLeft) const;

    [[nodiscard]] static Game::Character& Body();
    [[nodiscard]] static Vec3 Feet();
    [[nodiscard]] static Vec3 Velocity();
    [[nodiscard]] static bool IsGrounded();
    [[nodiscard]] const std::vector<Step>& Steps() const { return _route->steps; }

    Hands& _hands;
    /// The step being made for.
    size_t _next = 0;

private:
    Task Follow();
    /// Hops off in some direction, to get out of a place from which the route cannot be reached.
    Task Wriggle();
    Task AwaitOpening(const Step& step);
    Task Climb(const Step& step);
    Task Shoot(const Step& step);
    [[nodiscard]] size_t NearestStep() const;
    [[nodiscard]] Vec3 WayAhead() const;

    Ref<content::Route> _route;
    TaskHandle _following;
    RandomGenerator _random;
    Vec3 _lastFeet;
    bool _finished = false;
};

}  // namespace drive
