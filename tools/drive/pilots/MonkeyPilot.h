#pragma once

#include "drive/pilots/CoursePilot.h"

namespace drive {

/// Swings on ropes, climbs walls and rides elevators. It outruns a chaser by keeping to the route without a pause.
class MonkeyPilot final : public CoursePilot {
public:
    using CoursePilot::CoursePilot;

private:
    Task Perform(const Step& step) override;
    /// From rope to rope until it lands.
    Task Swing(const Step& step);
    Task ClimbWall(const Step& step);
    Task Ride(const Step& step);
};

}  // namespace drive
