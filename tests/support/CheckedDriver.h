#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"

namespace support {

/// The whole game. An error in the log, up to and during its shutdown, fails the test. What the camera probe finds is
/// logged as a warning; a test about the camera checks `CameraFaults` itself.
class CheckedDriver : public drive::Driver {
public:
    using Driver::Driver;

    ~CheckedDriver() {
        Quit();
        EXPECT_THAT(Errors(), testing::IsEmpty());
    }
};

}  // namespace support
