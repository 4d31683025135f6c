#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"

namespace support {

/// The whole game. An error in the log, up to and during its shutdown, fails the test, and so does any frame in which
/// the camera showed something that a player should never see.
class CheckedDriver : public drive::Driver {
public:
    using Driver::Driver;

    ~CheckedDriver() {
        Quit();
        EXPECT_THAT(Errors(), testing::IsEmpty());
        EXPECT_THAT(CameraFaults(), testing::IsEmpty());
    }
};

}  // namespace support
