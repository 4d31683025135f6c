#pragma once

#include "drive/pilots/CoursePilot.h"

namespace drive {

/// Runs the deer course in the body that the last signpost asked for.
class DeerPilot final : public CoursePilot {
public:
    using CoursePilot::CoursePilot;

    void Steer() override;

private:
    bool PrepareJump() override;
    [[nodiscard]] bool IsInWantedBody() const;
    /// Presses the skill button, unless the last press may still be on its way.
    void Swap();

    double _nextSwapAt = 0;
};

}  // namespace drive
