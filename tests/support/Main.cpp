/*
 * Lets a run started as a child part finish before any test runs.
 */
#include <gmock/gmock.h>

#include "support/Process.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = support::RunChildPart(argc, argv)) return *status;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
