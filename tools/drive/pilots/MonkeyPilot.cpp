/*
 * `Perform` runs the special move that a step names and then, whatever came of it, the base's
 * `Perform` for the rest of the way. Each special move watches the body frame by frame under a
 * `Patience` deadline, so that a failed one still ends.
 */
#include "drive/pilots/MonkeyPilot.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Ladder/Rope.h"
#include "drive/pilots/Patience.h"
#include "drive/pilots/Steering.h"

namespace drive {
namespace {

using Movement = Game::CharacterKC::State;
using Move = content::RouteStep::Move;

constexpr float kLongestMove = 15;

}  // namespace

Task MonkeyPilot::Perform(const Step& step) {
    if (step.move == Move::Swing) co_await Swing(step);
    if (step.move == Move::WallClimb) co_await ClimbWall(step);
    if (step.move == Move::Skill) co_await Ride(step);
    co_await CoursePilot::Perform(step);
}

Task MonkeyPilot::Swing(const Step& step) {
    // Metres past the anchor.
    constexpr float kReleasePoint = 1.4f;
    const Vec3 ahead = step.spot->Forward();
    bool hasSwung = false;
    // Already run out, so the first jump need not wait.
    Patience jumpUnderWay(0);
    for (const Patience patience(kLongestMove); patience.Lasts(); co_await NextFrame()) {
        const Ref<Game::Rope> rope = Body().controller->rop;
        // The pilot starts out on the ground, so landing counts only after a rope has been held.
        if (hasSwung && !rope && IsGrounded()) co_return;
        hasSwung |= bool(rope);
        const bool isDue =
            rope ? Dot(Feet() - rope->anchorPoint->Position(), ahead) > kReleasePoint && Dot(Velocity(), ahead) > 0
                 : IsGrounded() && NeedsJump(ahead, 1);
        // `isDue` may stay true for some frames after a jump; the 0.2 seconds keep one decision
        // from jumping twice.
        if (isDue && !jumpUnderWay.Lasts()) {
            Jump();
            jumpUnderWay = Patience(0.2f);
        }
        // Pushing the way that it is going builds a weak swing up.
        rope ? Push(_hands, Dot(Velocity(), ahead) < 0 ? -ahead : ahead) : HeadFor(step.spot->Position());
    }
}

Task MonkeyPilot::ClimbWall(const Step& step) {
    constexpr float kNearEnough = 0.2f, kBrakingDistance = 0.4f, kSureHeight = 0.5f;
    const Transform& wall = *step.aim;
    const auto isClimbing = [] { return Body().controller->stateCurrent() == Movement::WallClimb; };
    // A grip just above the floor is lost again at once.
    const auto hasGrip = [&] { return isClimbing() && Feet().y > wall.Position().y + kSureHeight; };
    for (const Patience patience(3); patience.Lasts() && !hasGrip(); co_await NextFrame()) {
        if (IsGrounded() && NeedsJump(wall.Forward(), 1)) Jump();
        Push(_hands, wall.Forward());
    }

    // On the wall, pushing into it means up.
    const Patience patience(kLongestMove);
    // The holds are visited in the order of the wall's children, so that order is the climbing
    // path.
    for (const Ref<SceneObject>& hold : wall.object.Children()) {
        for (; patience.Lasts() && isClimbing(); co_await NextFrame()) {
            const Vec3 way = wall.DirectionToLocal(hold->transform.Position() - Feet());
            if (Length(Vec2(way)) < kNearEnough) break;
            // Height on the wall becomes a push into it. A hold 0.3 straight above gives 0.3 / 0.4
            // = 0.75 of a full push, and from 0.4 on the push is full.
            Push(_hands, wall.DirectionToWorld(ClampLength(Vec3(way.x, 0, way.y) / kBrakingDistance, 1)));
        }
    }
    // Past the last hold, goes on up until the climbing state ends.
    for (; patience.Lasts() && isClimbing(); co_await NextFrame()) Push(_hands, wall.Forward());
}

Task MonkeyPilot::Ride(const Step& step) {
    _hands.Stick({});
    _hands.Press("objSkill");
    co_await Seconds(0.15f);
    _hands.Release("objSkill");
    // The small margin lets a body that comes to rest slightly below the spot count as arrived.
    const float top = step.spot->Position().y - 0.05f;
    for (const Patience patience(kLongestMove); patience.Lasts() && Feet().y < top;) co_await NextFrame();
}

}  // namespace drive
