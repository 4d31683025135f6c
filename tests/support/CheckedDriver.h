#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"

namespace support {

/// The whole game. An error in the log, up to and during its shutdown, fails the test, and so does a frame in which the
/// autopilot played and the camera showed something wrong; a test that looks round checks `CameraFaults` itself.
class CheckedDriver : public drive::Driver {
public:
    using Driver::Driver;

    ~CheckedDriver() {
        Quit();
        EXPECT_THAT(Errors(), testing::IsEmpty());
        EXPECT_THAT(CameraFaultsInPlay(), testing::IsEmpty());
    }
};

}  // namespace support
