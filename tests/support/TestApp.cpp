/*
 * Drives the engine by hand on simulated time: each step moves the clock by one frame's length and
 * then runs the app.
 */
#include "support/TestApp.h"

namespace support {

TestApp::TestApp(int framesPerSecond, uint64_t seed)
    : fps(framesPerSecond), settings{.dataDir = dataFolder.path, .seed = seed} {
    Restart();
}

TestApp::~TestApp() {
    // Quitting first lets the check below catch errors logged during shutdown too.
    Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged";
}

void TestApp::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(1.0 / fps);
        app->Frame();
    }
}

void TestApp::Run(double seconds) {
    Frames(static_cast<int>(std::lround(seconds * fps)));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Tested before each frame, so a condition that already holds costs none.
    for (long left = std::lround(seconds * fps); left > 0 && !condition(); --left) Frames();
    return condition();
}

void TestApp::Restart() {
    // The old app is destroyed before the new one is built.
    app.emplace(settings, clock);
}

testing::Matcher<engine::Vec3> Near(engine::Vec3 expected, float tolerance) {
    using testing::FloatNear;
    const auto components = [](engine::Vec3 v) { return std::array{v.x, v.y, v.z}; };
    // The tolerance holds for each axis, not for the distance.
    return testing::ResultOf(components, testing::Pointwise(FloatNear(tolerance), components(expected)));
}

}  // namespace support

void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << fmt::format("({:.4f}, {:.4f}, {:.4f})", v.x, v.y, v.z);
}
