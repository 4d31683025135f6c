#pragma once

#include <string>

#include "support/CheckedDriver.h"

namespace support {

struct CourseTrial {
    /// The entries of one stage's "pieces", without the brackets.
    std::string pieces;
    int fps = 60;
    uint64_t seed = 1;
    bool withBots = false;
    std::string scene = "MiniGame_Zadera";
    /// The course file that `scene` reads.
    std::string course = "Zadera";
};

/// A mode's real scene with its course replaced by a single stage: `CourseFixture({pieces}).Autoplay(60)`.
class CourseFixture : public CheckedDriver {
public:
    explicit CourseFixture(const CourseTrial& trial);
};

}  // namespace support
