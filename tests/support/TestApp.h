#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/storage/TemporaryFolder.h"

namespace support {

/// A bare engine on a simulated clock, with a fresh data folder and no window. An error that was logged and not
/// taken with `TakeErrors` fails the test.
class TestApp {
public:
    explicit TestApp(int framesPerSecond = 60, uint64_t seed = 1);
    ~TestApp();

    void Frames(int count = 1);
    /// Lets that much real time pass.
    void Run(double seconds);
    /// False when the condition did not come to hold within that much real time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Quits and starts again; only the data folder and the clock carry over.
    void Restart();
    void Quit() { app.reset(); }

    std::vector<std::string> TakeErrors() { return log.Take(engine::Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return log.Take(engine::Log::Level::Warning); }

    int fps;
    engine::Log::Capture log;
    engine::TemporaryFolder dataFolder;
    engine::SimulatedClock clock;
    engine::AppSettings settings;
    std::optional<engine::App> app;
};

/// `EXPECT_THAT(position, Near({1, 2, 3}))`
testing::Matcher<engine::Vec3> Near(engine::Vec3 expected, float tolerance = 1e-3f);

}  // namespace support

namespace glm {
void PrintTo(const vec3& v, std::ostream* out);
}
