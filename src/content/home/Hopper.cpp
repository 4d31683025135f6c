/*
 * Moves a character through endless hops: `Perform` chooses the next spot and pauses, and `HopTo`
 * crouches, turns and flies. The animator flags and the movement share the two durations below, so
 * pose and path stay together.
 */
#include "content/home/Hopper.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

namespace content {
namespace {

constexpr float kCrouchSeconds = 0.25f;
constexpr float kHopSeconds = 0.6f;

}  // namespace

Task Hopper::Perform() {
    for (;;) {
        // The character already stands on the first spot, so a trail starts at the second.
        // Reversing the list keeps that true for the way back. Needs at least one spot, as the
        // pauses are inside this loop.
        for (size_t i = spots.size() > 1 ? 1 : 0; i < spots.size(); ++i) {
            co_await Seconds(_random.Range(rest.x, rest.y));
            co_await HopTo(spots[i]);
        }
        std::ranges::reverse(spots);
    }
}

Task Hopper::HopTo(Vec3 goal) {
    Animator& animator = *object.Get<Animator>();
    const Vec3 start = transform.LocalPosition();
    const bool inPlace = spots.size() == 1;
    if (!inPlace) tween::Rotate(transform, LookRotation(Flat(goal - start)), kCrouchSeconds);
    animator.SetBool("HoldJump", true);
    co_await Seconds(kCrouchSeconds);
    animator.SetBool("HoldJump", false);

    const char* flight = inPlace && _random.Range(0, 2) == 0 ? "JumpingDouble" : "Jumping";
    animator.SetBool(flight, true);
    const auto fly = [this, start, goal](float t) {
        // A parabola that is 0 at both ends and peaks halfway: 4 * 0.7 * 0.5 * 0.5 = 0.7, the full
        // `height`.
        transform.SetLocalPosition(Lerp(start, goal, t) + kUp * (4 * height * t * (1 - t)));
    };
    tween::Value(this, 0.0f, 1.0f, kHopSeconds, fly).SetEase(Ease::Linear);
    co_await Seconds(kHopSeconds);
    animator.SetBool(flight, false);
}

}  // namespace content
