// The camera probe's judge of whether a camera moves like one, on poses made up frame by frame.
#include <functional>

#include <gmock/gmock.h>

#include "drive/Steadiness.h"
#include "play/Unbreakable.h"

namespace play {
namespace {

using namespace engine;
using drive::CameraFrame;

constexpr double kFrame = 1.0 / 60;

/// The eye `distance` behind the body along z and level with its head, looking over it; turned about the body by `yaw`
/// degrees.
CameraFrame Behind(double time, Vec3 body, float distance, float yaw = 0) {
    const Vec3 back = Vec3(std::sin(Radians(yaw)), 0, -std::cos(Radians(yaw))) * distance;
    return {.time = time, .eye = body + back + Vec3(0, 1.2f, 0), .forward = -back / distance, .body = body};
}

/// Walks along z at 3 m/s for two seconds, then stands.
Vec3 WalksThenStands(double time) {
    return {0, 0, 3 * static_cast<float>(std::min(time, 2.0))};
}

struct Sequence {
    const char* name;
    int frames;
    std::function<CameraFrame(int frame, double time)> pose;
    /// What every fault says, or nothing for a camera that is fine.
    const char* fault;
};

const Sequence kSequences[] = {
    // The eye trails the walk by a tenth of a second, so that it comes in a little as the body stops, and then rests.
    {"ASteadyFollowPasses", 240,
     [](int, double t) {
         CameraFrame frame = Behind(t, WalksThenStands(t), 3.5f);
         frame.eye = Behind(t, WalksThenStands(std::max(t - 0.1, 0.0)), 3.5f).eye;
         frame.forward = Normalized(frame.body - frame.eye);
         return frame;
     },
     nullptr},
    {"AOneFrameCutOf144DegreesFails", 120, [](int i, double t) { return Behind(t, {}, 3.5f, i < 60 ? 0 : 144); },
     "the view turned 144° in one frame"},
    // Swimming at a steady pace, the distance swinging between 2.1 and 4.4 m four times a second.
    {"APumpFrom2Point1To4Point4MetresFails", 120,
     [](int, double t) {
         const auto distance = static_cast<float>(3.25 + 1.15 * std::sin(t * 4 * 2 * kPi));
         return Behind(t, {0, 0, 2 * static_cast<float>(t)}, distance);
     },
     "the eye-to-player distance turned"},
    // Floating still, the eye jumping 40 cm between 0.30 and 0.64 m above the sand every frame.
    {"A40CentimetreJitterWhileStillFails", 180,
     [](int i, double t) {
         CameraFrame frame = Behind(t, {0, 0.5f, 0}, 2.5f);
         frame.eye.y = i % 2 ? 0.3f : 0.64f;
         frame.eye.z += i % 2 ? 0.2f : 0;
         frame.forward = Normalized(frame.body - frame.eye);
         return frame;
     },
     "the eye moves 39 cm a frame"},
    // Put back 20 m behind, the camera cuts round to the course at once.
    {"ARespawnCutPasses", 120,
     [](int i, double t) {
         const Vec3 body = i < 60 ? Vec3(0, 0, 3 * static_cast<float>(t)) : Vec3(0, 0, -20);
         return Behind(t, body, 3.5f, i < 61 ? 0 : 144);
     },
     nullptr},
    // Or it comes round behind the player, 1° a frame for two seconds, and rests.
    {"ComingRoundAfterARespawnPasses", 300,
     [](int i, double t) {
         const Vec3 body = i < 30 ? Vec3(0, 0, 3 * static_cast<float>(t)) : Vec3(0, 0, -20);
         return Behind(t, body, 3.5f, static_cast<float>(std::clamp(150 - i, 0, 120)));
     },
     nullptr},
    // A turn that the player drags is as fast as they ask.
    {"APlayerFlickingTheViewPasses", 120,
     [](int i, double t) {
         CameraFrame frame = Behind(t, {}, 3.5f, static_cast<float>(std::clamp(i - 40, 0, 8)) * 40);
         frame.turnedByPlayer = i > 40 && i <= 48;
         return frame;
     },
     nullptr},
    // Where a wall comes between, once, the camera may leave its place at once, even long after the player stood
    // still; the second cut is a fault.
    {"ALoneCutWhereTheWayIsShutPasses", 180,
     [](int i, double t) {
         CameraFrame frame = Behind(t, {}, 3.5f, i < 90 ? 0 : 60);
         frame.wayShut = [](Vec3) { return true; };
         return frame;
     },
     nullptr},
    {"TwoCutsWithinASecondWhereTheWayIsShutFail", 120,
     [](int i, double t) {
         CameraFrame frame = Behind(t, {}, 3.5f, i < 60 ? 0 : i < 80 ? 60 : 0);
         frame.wayShut = [](Vec3) { return true; };
         return frame;
     },
     "the view turned 60° in one frame, again within a second"},
    // The camera comes in once as the player backs at a tree, and stays: one swing.
    {"ComingInOnceAtAWalkPasses", 120,
     [](int, double t) {
         const auto distance = static_cast<float>(std::clamp(3.5 - (t - 0.5) * 4, 2.5, 3.5));
         return Behind(t, {0, 0, -static_cast<float>(t)}, distance);
     },
     nullptr},
    // Walking past a post, the camera comes in from 3.5 to 2.5 m in a tenth of a second and backs out again over half a
    // second: one swing.
    {"ComingInForAPostAndBackingOutPasses", 120,
     [](int, double t) {
         const double in = std::clamp((t - 0.5) * 10, 0.0, 1.0), out = std::clamp((t - 0.7) * 2, 0.0, 1.0);
         return Behind(t, {0, 0, 2 * static_cast<float>(t)}, static_cast<float>(3.5 - in + out));
     },
     nullptr},
    // As above, but it comes in for the next post as soon as it is out again: a swing and a half within a second.
    {"ComingInAgainWithinASecondFails", 120,
     [](int, double t) {
         const double in = std::clamp((t - 0.5) * 10, 0.0, 1.0), out = std::clamp((t - 0.7) * 2, 0.0, 1.0);
         const double again = std::clamp((t - 1.25) * 10, 0.0, 1.0);
         return Behind(t, {0, 0, 2 * static_cast<float>(t)}, static_cast<float>(3.5 - in + out - again));
     },
     "the eye-to-player distance turned 3 times within a second"},
    // Setting off after standing for a second and a half, the body covers less than a centimetre in its first frame,
    // and the camera already draws back 2.5 cm a frame.
    {"SettingOffFromRestPasses", 150,
     [](int, double t) {
         const auto off = static_cast<float>(std::max(t - 1.5, 0.0));
         return Behind(t, {0, 0, 10 * off * off}, 3.5f + 1.5f * off);
     },
     nullptr},
    // The deer stands, and the eye drifts on 5 cm a frame; its first second is settling.
    {"DriftingOnceThePlayerStandsFails", 180,
     [](int i, double t) {
         CameraFrame frame = Behind(t, {}, 3.5f);
         frame.eye.x += 0.05f * static_cast<float>(i);
         frame.forward = Normalized(frame.body - frame.eye);
         return frame;
     },
     "the eye moves 5 cm a frame 1.0 s after the player stood still"},
};

class Steadiness : public testing::TestWithParam<Sequence> {};

INSTANTIATE_TEST_SUITE_P(Sequences, Steadiness, testing::ValuesIn(kSequences), kRowName);

TEST_P(Steadiness, JudgesTheCameraFromItsPoseFrameByFrame) {
    const Sequence& row = GetParam();
    drive::SteadinessJudge judge;
    std::vector<std::string> faults;
    for (int i = 0; i < row.frames; ++i) {
        if (auto fault = judge.Judge(row.pose(i, i * kFrame))) faults.push_back(std::move(*fault));
    }
    if (!row.fault) {
        EXPECT_THAT(faults, testing::IsEmpty());
    } else {
        EXPECT_THAT(faults, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(row.fault)));
    }
}

}  // namespace
}  // namespace play
