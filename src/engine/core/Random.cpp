/*
 * Derives numbers, points and directions from one 64-bit state that each draw advances, so the
 * same seed and the same order of calls repeat the same results. Seeds and bytes that must not be
 * predictable come from the operating system instead.
 */
#include "engine/core/Random.h"

#include <array>
#include <bit>
#include <cerrno>
#include <system_error>

#include <sys/random.h>

#include "engine/core/Global.h"

namespace engine {

uint64_t RandomGenerator::Next() {
    uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // Widened to 64 bits first, since `high - low` can overflow an `int`. For 3 and 7 the span is
    // 4 and the results are 3 to 6.
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Range(float low, float high) {
    return std::lerp(low, high, Value());
}

float RandomGenerator::Value() {
    // A float holds every integer of 24 bits exactly, so neither the conversion nor the divisor is
    // rounded and both 0 and 1 can come up.
    constexpr uint64_t kLargestExactFloat = (1 << 24) - 1;
    return static_cast<float>(Next() & kLargestExactFloat) / kLargestExactFloat;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly over the area: a quarter of the disc lies within
    // radius 0.5, and sqrt(0.25) is 0.5.
    return std::sqrt(Value()) * Vec2(std::cos(angle), std::sin(angle));
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float angle = Range(0.0f, 2 * kPi);
    // Equal slices of height cover equal areas of a sphere, so an even height gives an even spread
    // without crowding at the poles.
    const float height = Range(-1.0f, 1.0f);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return std::cbrt(Value()) * direction;
}

namespace Random {

RandomGenerator& Shared() {
    struct SharedGenerator : RandomGenerator {};
    return Global<SharedGenerator>();
}

void SecureBytes(std::span<uint8_t> bytes) {
    while (!bytes.empty()) {
        // May deliver fewer bytes than asked, or be interrupted by a signal; the loop then goes on
        // with what is still unfilled.
        const ssize_t got = getrandom(bytes.data(), bytes.size(), 0);
        if (got < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "getrandom");
        if (got > 0) bytes = bytes.subspan(got);
    }
}

uint64_t SecureSeed() {
    std::array<uint8_t, sizeof(uint64_t)> bytes{};
    SecureBytes(bytes);
    return std::bit_cast<uint64_t>(bytes);
}

}  // namespace Random
}  // namespace engine
