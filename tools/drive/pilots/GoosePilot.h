#pragma once

#include "drive/pilots/CoursePilot.h"

namespace drive {

/// Adds the fly jump, for the goose course and the tower.
class GoosePilot : public CoursePilot {
public:
    using CoursePilot::CoursePilot;

    void Interrupt() override;

protected:
    Task Perform(const Step& step) override;

private:
    Task TakeOff();
};

}  // namespace drive
