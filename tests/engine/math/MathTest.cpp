/*
 * Pins down the conventions of the rotation helpers, their results where a direction is
 * degenerate, and the ends and evenness of curves and random ranges.
 */
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using support::Near;

TEST(Math, RotationsFollowTheConventions) {
    EXPECT_THAT(Euler(90, 0, 0) * kForward, Near(kDown));
    EXPECT_THAT(Euler(0, 90, 0) * kForward, Near(kRight));
    // This fixes the order of the turns as z, x, y: right goes to up, then to forward, then back
    // to right.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, Near(kRight));
    EXPECT_THAT(LookRotation({1, 0, 0}) * kRight, Near(-kForward));
    // At a pitch of 90° yaw and roll turn about the same axis, so only their combination can be
    // recovered; the roll is expected to come back as 0.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(90, 70, 0)}) {
        EXPECT_THAT(EulerAngles(Euler(angles)), Near(angles, 0.05f));
    }
}

TEST(Math, DegenerateDirectionsStayFiniteAndLevel) {
    EXPECT_THAT(LookRotation(kUp) * kForward, Near(kUp));
    EXPECT_THAT(FromToRotation(kUp, kDown) * kUp, Near(kDown));
    EXPECT_THAT(RotateTowards(kForward, kZero, 1), Near(kForward));
    // Halfway between opposites either side will do, hence the absolute value.
    EXPECT_THAT(glm::abs(Slerp(kForward, -kForward, 0.5f)), Near(kRight));
}

TEST(Math, CurvesAndColours) {
    const Curve hill{{0, 0}, {0.5f, 2}, {1, 0}};
    EXPECT_THAT(Vec3(hill.Evaluate(-1), hill.Evaluate(0.25f), hill.Evaluate(0.5f)), Near({0, 1, 2}));
    EXPECT_EQ(Color::FromHsv(0.5f, 1, 1), Color::Hex(0x00FFFF));
}

TEST(Random, AnIntegerRangeLeavesOutItsUpperEndAndIsEven) {
    RandomGenerator random(5);
    std::map<int, int> counts;
    // The values are -3 to 4, eight in all, so 8000 draws give about 1000 each.
    for (int i = 0; i < 8000; ++i) ++counts[random.Range(-3, 5)];
    ASSERT_EQ(counts.size(), 8);
    EXPECT_EQ(counts.begin()->first, -3);
    for (const auto& [value, count] : counts) EXPECT_NEAR(count, 1000, 120) << value;
}

}  // namespace
}  // namespace engine
