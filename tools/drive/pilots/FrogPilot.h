#pragma once

#include "drive/pilots/CoursePilot.h"

namespace drive {

/// Keeps the hold jump fully charged and lets it go at each edge; with the plain jump, it jumps again in the air when
/// one is not enough. It has finished when the ending has played.
class FrogPilot final : public CoursePilot {
public:
    using CoursePilot::CoursePilot;

    void Steer() override;
    [[nodiscard]] bool Finished() const override;

private:
    bool PrepareJump() override;
    void Jump() override;
    [[nodiscard]] bool WillFallShort() const;
};

}  // namespace drive
