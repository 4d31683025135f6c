/*
 * Takes the player along the scene's route using only the hands: stick, taps and clicks. `Steer`
 * keeps the coroutine `Follow` running and turns the view; `Follow` picks the nearest step, runs
 * to it, then waits for an opening and performs each further step. While a step is under way
 * `_next` is its index, and the one before it is where the body set off, which `AwaitOpening`,
 * `Hold` and `WayAhead` rely on. A body that misses a step ends `Follow`, and the next `Steer`
 * starts it again from the nearest step.
 */
#include "drive/pilots/CoursePilot.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Platform/PlatformFade.h"
#include "Scripts/Logic/Player/Player.h"
#include "drive/pilots/Patience.h"
#include "drive/pilots/Steering.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace drive {
namespace {

using Game::CharacterKC;
using Move = content::RouteStep::Move;

constexpr float kArrivalRadius = 0.35f;
/// How far off a step's safe floor still counts as on it.
constexpr float kStepMargin = 0.4f;
constexpr float kLongestWait = 20;
constexpr LayerMask kSolid{Layer::Default, Layer::Ground, Layer::Wall};

/// Measures how something moves from one frame to the next.
class Tracker {
public:
    // The first call has no earlier position and gives zero, as does a frame in which no time
    // passes.
    Vec3 VelocityOf(Vec3 position) {
        const Vec3 last = std::exchange(_last, position).value_or(position);
        return Time::Delta() > 0 ? (position - last) / Time::Delta() : kZero;
    }

private:
    std::optional<Vec3> _last;
};

CharacterKC::State MovementOf(const Game::Character& body) {
    return body.controller->stateCurrent();
}

bool IsPulled() {
    return MovementOf(*Game::Player::Instance()->character) == CharacterKC::State::Grapple;
}

/// The first of a row of fading platforms still looks whole while a bot just ahead is on its way to it.
bool IsAboutToFade(const content::RouteStep& step, Vec3 feet) {
    // The driven body is a character too. Taking 0.1 m off its own distance keeps it from counting
    // itself as the bot ahead.
    constexpr float kHeadStart = 0.1f;
    const Vec3 spot = step.spot->Position();
    const auto within = [spot](float distance) {
        return [=](const auto& other) { return Length(Flat(other->transform.Position() - spot)) < distance; };
    };
    return std::ranges::any_of(Scenes::FindAll<Game::PlatformFade>(), within(kStepMargin)) &&
           std::ranges::any_of(Scenes::FindAll<Game::Character>(), within(Length(Flat(feet - spot)) - kHeadStart));
}

}  // namespace

CoursePilot::CoursePilot(Hands& hands) : _hands(hands), _route(Scenes::FindFirst<content::Route>()) {}

Game::Character& CoursePilot::Body() {
    return *Game::Player::Instance()->character;
}

Vec3 CoursePilot::Feet() {
    return Body().motor->TransientPosition();
}

Vec3 CoursePilot::Velocity() {
    return Body().motor->Velocity();
}

bool CoursePilot::IsGrounded() {
    return Body().motor->GroundingStatus().isStableOnGround;
}

void CoursePilot::Steer() {
    constexpr float kTeleport = 3;
    // `_lastFeet` is renewed on every call, so this measures one call's movement; more than 3 m
    // means the body was put elsewhere and the plan no longer fits.
    const bool wasMoved = Distance(std::exchange(_lastFeet, Feet()), Feet()) > kTeleport;
    if (wasMoved || !Body().motor->IsRunning()) return Interrupt();
    if (!_following.IsRunning() && !_finished) _following = RunTask(this, Follow());
    LookAlong(_hands, WayAhead());
}

// A stopped `Follow` can no longer let go of the stick, so it is released here.
void CoursePilot::Interrupt() {
    if (!_following.IsRunning()) return;
    _following.Stop();
    _hands.Stick({});
}

// Looks from the step before `_next` to the step after it, which smooths the turns. With ten
// steps, `_next` 4 gives spot 5 minus spot 3; at the ends the range shrinks, so 0 gives 1 minus 0,
// and 9 gives 9 minus 8. A web step looks straight at its target.
Vec3 CoursePilot::WayAhead() const {
    const size_t last = Steps().size() - 1;
    const Step& step = Steps()[std::min(_next, last)];
    if (step.move == Move::Web) return step.aim->Position() - Feet();
    return Steps()[std::min(_next + 1, last)].spot->Position() -
           Steps()[std::min(_next, last + 1) - (_next > 0)].spot->Position();
}

// Prices each step by level distance plus height, with anything above jumping height made dear. A
// spot 2 m overhead costs 60, while one 2 m down and 10 m away costs 14 and wins. A step that
// covers the feet costs nothing. Bounce steps and inactive spots are priced out.
size_t CoursePilot::NearestStep() const {
    constexpr float kHighestJump = 1.3f, kCostPerMetreUp = 30, kCostPerMetreDown = 2;
    const auto cost = [feet = Feet()](const Step& step) {
        if (step.move == Move::Bounce || !step.spot->object.IsActive()) return Physics::kUnlimited;
        const Vec3 way = step.spot->Position() - feet;
        const float climb = way.y > kHighestJump ? way.y * kCostPerMetreUp : std::abs(way.y) * kCostPerMetreDown;
        return step.Covers(feet) ? 0 : Length(Flat(way)) + climb;
    };
    return std::ranges::min_element(Steps(), {}, cost) - Steps().begin();
}

Task CoursePilot::Follow() {
    // A body that is climbing, or held by a rope or a web, has to come down first.
    for (const Patience patience(2); !IsGrounded() || IsPulled(); co_await NextFrame()) {
        // Waits two seconds for the body to come down by itself. After that, one that is merely in
        // the air is still waited for, while a held or climbing one gets a tap or a jump; `Follow`
        // then ends so that `Steer` can start over.
        if (patience.Lasts() || MovementOf(Body()) == CharacterKC::State::Default) continue;
        IsPulled() ? _hands.Tap(Screen::Current().Size() / 2.0f) : Jump();
        co_return;
    }
    _next = NearestStep();
    co_await RunTo(Steps()[_next]);
    if (!Steps()[_next].Covers(Feet(), kStepMargin)) co_await Wriggle();
    // A bounce step is let through without a check, since `RunTo` may leave it with the body
    // already thrown into the air.
    while (Steps()[_next].move == Move::Bounce || Steps()[_next].Covers(Feet(), kStepMargin)) {
        if (_next + 1 == Steps().size()) {
            _finished = true;
            break;
        }
        const Step& step = Steps()[++_next];
        co_await AwaitOpening(step);
        co_await Perform(step);
    }
    _hands.Stick({});
}

// A jump in a random direction, so that the next try does not start from the same stuck place.
Task CoursePilot::Wriggle() {
    const Vec3 direction = Euler(0, _random.Range(0.0f, 360.0f), 0) * kForward;
    Jump();
    for (const Patience patience(0.5f); patience.Lasts(); co_await NextFrame()) Push(_hands, direction);
}

// Waits until the step can be reached both now and 0.6 s on, when a jump would land. A 3 m gap
// widening by 1 m/s will be 3.6 m, so a `waitWithin` of 3.5 keeps the body waiting.
Task CoursePilot::AwaitOpening(const Step& step) {
    constexpr float kJumpSeconds = 0.6f;
    const Step& here = Steps()[_next - 1];
    Tracker gap;
    const auto isOpen = [&] {
        const Vec3 way = step.spot->Position() - here.spot->Position();
        const Vec3 wayOnLanding = way + gap.VelocityOf(way) * kJumpSeconds;
        const bool inReach = step.waitWithin <= 0 || std::max(Length(way), Length(wayOnLanding)) < step.waitWithin;
        const bool isThere = step.spot->object.IsActive();
        const bool isClear = !step.isClear || (step.isClear() && !IsAboutToFade(step, Body().transform.Position()));
        // `PrepareJump` stands first so that it is called on every look, even when the other
        // conditions fail.
        return (PrepareJump() || !IsGrounded()) && inReach && isThere && isClear;
    };
    // The tracker needs two looks to tell coming from going.
    if (step.waitWithin > 0) {
        isOpen();
        HeadFor(here.spot->Position());
        co_await NextFrame();
    }
    // When the wait runs out the step is tried all the same.
    co_await Hold(std::cref(isOpen), kLongestWait);
}

Task CoursePilot::Hold(std::function<bool()> condition, float seconds) {
    constexpr float kSteadyRadius = 0.12f;
    // At index 0 there is no step before, and subtracting 1 would wrap the unsigned index.
    const Step& here = Steps()[_next - (_next > 0)];
    const bool isOnStep = here.Covers(Feet(), kStepMargin);
    for (const Patience patience(seconds); patience.Lasts() && !condition(); co_await NextFrame()) {
        // Goes back to the middle only if the body was on the step when the wait began; otherwise
        // it just stands.
        const bool hasDrifted = isOnStep && Length(Flat(here.spot->Position() - Feet())) > kSteadyRadius;
        hasDrifted ? HeadFor(here.spot->Position()) : Push(_hands, kZero);
    }
}

// Each special move only begins the step; `RunTo` finishes it whatever the kind.
Task CoursePilot::Perform(const Step& step) {
    if (step.move == Move::Ladder) co_await Climb(step);
    if (step.move == Move::Web) co_await Shoot(step);
    if (step.move == Move::Leap) {
        Jump();
        // Waits for the feet to leave the ground. `RunTo` starts with no jump under way and could
        // otherwise press again at once.
        for (const Patience patience(0.3f); patience.Lasts() && IsGrounded(); co_await NextFrame()) {
            HeadFor(step.spot->Position());
        }
    }
    co_await RunTo(step);
}

// Runs until the body arrives, is thrown by a bounce, lands far below or runs out of time: 6 m
// allows 6 / 1.5 + 4 = 8 s. It does not report which, so callers check where the feet are.
Task CoursePilot::RunTo(const Step& step) {
    constexpr float kHopelessDrop = 2.2f, kSlowestPace = 1.5f, kExtraSeconds = 4, kRejumpSeconds = 0.25f;
    const float lowest = std::min(Feet().y, step.spot->Position().y) - kHopelessDrop;
    const Patience patience(Distance(Feet(), step.spot->Position()) / kSlowestPace + kExtraSeconds);
    Patience jumpUnderWay(0);
    Tracker spot;
    for (bool wasFalling = false; patience.Lasts(); co_await NextFrame()) {
        const Vec3 goal = step.spot->Position();
        const Vec3 way = Flat(goal - Feet());
        // True in the frame where the vertical speed turns from falling or level to rising. A body
        // already rising at the first look does not count.
        const bool wasThrown = std::exchange(wasFalling, Velocity().y <= 0) && Velocity().y > 0;
        if (step.move == Move::Bounce && wasThrown && Distance(Feet(), goal) < Length(step.size) / 2 + 1) co_return;
        if (IsGrounded() && (Feet().y < lowest || (Length(way) < kArrivalRadius && step.Covers(Feet(), kStepMargin))))
            co_return;

        const bool canJump = PrepareJump();
        // Measured before the `continue` below: a skipped frame would put two frames of movement
        // into one frame's time.
        const Vec3 drift = spot.VelocityOf(goal);
        if (IsGrounded() && !jumpUnderWay.Lasts() && NeedsJump(Normalized(way), Length(way))) {
            // Stands still at the edge until the jump is ready, rather than walking off it.
            if (!canJump) {
                Push(_hands, kZero);
                continue;
            }
            Jump();
            // The body can still read as grounded just after the press, so further presses are
            // held back for a quarter of a second.
            jumpUnderWay = Patience(kRejumpSeconds);
        }
        HeadFor(goal, drift);
    }
}

// On the ground the stick is full beyond half a metre and eases off within it: 0.25 m away gives
// half. In the air it corrects the difference between the wanted and the actual speed, with the
// target's drift added so that a moving platform is met; a distant target that stands still simply
// gets full stick.
void CoursePilot::HeadFor(Vec3 point, Vec3 drift) {
    constexpr float kBrakingDistance = 0.5f, kApproachRate = 7;
    // In the air the stick accelerates so hard that a fiftieth of its travel changes the speed by 1 m/s in two steps.
    constexpr float kStickPerSpeed = 0.018f;
    const Vec3 way = Flat(point - Feet());
    if (IsGrounded()) return Push(_hands, ClampLength(way / kBrakingDistance, 1));
    const Vec3 wanted = ClampLength(way * kApproachRate + Flat(drift), Body().controller->airMoveSpeedMax);
    const bool isFar = Length(way) > 2 * kBrakingDistance && drift == kZero;
    Push(_hands, isFar ? Normalized(way) : (wanted - Flat(Velocity())) * kStickPerSpeed);
}

// A jump is needed for a wall steeper than 50°, or where the floor ahead is missing or deadly. A
// gentler slope in the way is walked up, and ends the search there.
bool CoursePilot::NeedsJump(Vec3 direction, float distanceLeft) const {
    constexpr float kKneeHeight = 0.5f, kWallDistance = 1.2f, kSteepest = 50, kSafeDrop = 0.6f;
    const Vec3 knee = Feet() + kUp * kKneeHeight;
    const auto wall = Physics::Raycast(knee, direction, std::min(kWallDistance, distanceLeft), kSolid);
    if (wall) return Angle(wall->normal, kUp) > kSteepest;

    // A press takes a frame to arrive and a step to act.
    const float ahead = 0.1f + Length(Flat(Velocity())) * (Time::Delta() + Time::kFixedStep);
    // Looks down 1.1 m from knee height, that is, to 0.6 m below the feet. Triggers are included
    // so that deadly ones are found, but only solid colliders count as floor. Beyond the goal
    // nothing is examined.
    const auto isSafe = [&](float distance, bool needsFloor) {
        if (distance > distanceLeft) return true;
        const auto below = Physics::RaycastAll(knee + direction * distance, kDown, kKneeHeight + kSafeDrop,
                                               kSolid.With(Layer::Trigger), Triggers::Include);
        const auto kills = [](const RaycastHit& hit) { return hit.collider->object.tag == "Kill"; };
        const auto bears = [](const RaycastHit& hit) { return !hit.collider->isTrigger; };
        return std::ranges::none_of(below, kills) && (!needsFloor || std::ranges::any_of(below, bears));
    };
    // The nearer point must have floor. One capsule radius further on, a gap is accepted but
    // nothing deadly is.
    return !isSafe(ahead, true) || !isSafe(ahead + Body().motor->Capsule().radius, false);
}

void CoursePilot::Jump() {
    _hands.Click("objAction");
}

// Aims at a point beyond the ladder's face, so that the push does not ease off before climbing
// starts.
Task CoursePilot::Climb(const Step& step) {
    const auto isClimbing = [] { return MovementOf(Body()) == CharacterKC::State::Climbing; };
    const Vec3 intoLadder = step.aim->Position() + step.aim->Forward();
    for (const Patience patience(3); patience.Lasts() && !isClimbing(); co_await NextFrame()) HeadFor(intoLadder);
    for (const Patience patience(kLongestWait); patience.Lasts() && isClimbing();) co_await NextFrame();
}

Task CoursePilot::Shoot(const Step& step) {
    constexpr float kLongestPull = 5, kWellInView = 10, kHighestTap = 0.95f;
    const auto target = [&] { return Vec2(Camera::Main()->WorldToScreenPoint(step.aim->Position())); };
    const auto isInView = [&] {
        return Angle(Flat(Camera::Main()->transform.Forward()), Flat(WayAhead())) < kWellInView;
    };
    // Nothing here turns the view: `Steer` does so meanwhile, because `WayAhead` points at the
    // target during a web step.
    co_await Hold(std::cref(isInView), 3);
    _hands.Stick({});
    // Whoever played before may have left the view tilted down, with the target above the picture.
    for (const Patience patience(3); patience.Lasts() && target().y > kHighestTap * Screen::Current().Size().y;) {
        LookAlong(_hands, WayAhead(), Tilt::Follow);
        co_await NextFrame();
    }
    co_await Seconds(0.2f);
    _hands.Tap(target());
    co_await Seconds(0.2f);
    for (const Patience patience(kLongestPull); patience.Lasts() && IsPulled();) co_await NextFrame();
    // Still held after five seconds, the body is freed by a second tap, as `Follow` does for one
    // that is pulled.
    if (IsPulled()) _hands.Tap(target());
}

}  // namespace drive
