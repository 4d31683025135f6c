/*
 * Poses the skeleton for each clip as a pure function of the clip's time, its parameters and the
 * creature's `Gait`. Clips change a pose by adding to turns and moves and by multiplying scales,
 * never by overwriting, so several helpers or clips can act on one joint in the same frame.
 * `Puppet` turns forward and outward angles into joint turns for either side, and the helpers
 * above it hold what several clips share. Nothing is remembered between frames.
 */
#include "content/models/Motions.h"

#include "engine/math/Curve.h"

namespace content {
namespace {

constexpr int kSides[] = {-1, 1};

// The x turn is the same on both sides while y and z change sign, which mirrors the limb: (10, 5,
// 20) on the right becomes (10, -5, -20) on the left.
Vec3 LimbTurn(const LimbAxes& axes, int side, float swing, float spread) {
    return (axes.swing * swing + axes.spread * spread) * Vec3(1, side, side);
}

// Takes whole turns, not radians: 0.25 gives 1, 0.5 gives 0 and 0.75 gives -1.
float Wave(float turns) {
    return std::sin(2 * kPi * turns);
}

/// Rises from 0 to 1 and falls back between the two instants.
float Pulse(float t, float from, float to) {
    return std::sin(kPi * InverseLerp(from, to, t));
}

/// Stands a four-legged body up against what it holds, keeping its gaze level; returns the swing that raises a forelimb
/// above its head.
float RearUp(const Puppet& p) {
    // With a `rearing` of 40 the body pitches back 40 degrees and rises 0.08, the head pitches 16
    // the other way, and the result is 80. At 0 nothing moves and the result is 140.
    p[kBody].turn.x -= p.gait.rearing;
    p[kBody].move.y += p.gait.rearing * 0.002f;
    p[kHead].turn.x += p.gait.rearing * 0.4f;
    return 140 - p.gait.rearing * 1.5f;
}

void ExtendArms(const Puppet& p, float amount) {
    // An `amount` of 0 changes nothing and 1 applies the whole `reach`: a reach of 1.2 at 0.5
    // gives a scale of 1.1.
    for (const Joint arm : {kArmL, kArmR}) p[arm].scale.y *= Lerp(1.0f, p.gait.reach, amount);
}

// `stroke` runs from about -1 to 1 and drives diagonal pairs. At 1 the right arm is 32 degrees
// above `reach` and the left 32 below, while the right leg is at -7 and the left at 57.
void Clamber(const Puppet& p, float stroke) {
    const float reach = RearUp(p);
    for (const int side : kSides) {
        const float lift = stroke * static_cast<float>(side);
        p.Arm(side, reach + 32 * lift, 22);
        p.Leg(side, 25 - 32 * lift, 12);
    }
    p[kBody].turn.y += 7 * stroke;
    p[kHead].turn.x -= 12;
}

void Hop(const Puppet& p, float effort) {
    const float phase = p.time.phase;
    // One phase is one hop: 0 at both ends, highest halfway.
    const float air = std::sin(kPi * phase);
    p[kRoot].move.y += p.gait.bounce * air * effort;
    // Squashed by 0.096 on the ground and stretched by 0.064 at the top, at full effort.
    p.Stretch(0.16f * (air - 0.6f) * effort);
    p[kBody].turn.x -= 10 * Wave(phase) * effort;
    p[kHead].turn.x += 7 * Wave(phase) * effort;
    // The warped phase starts at 0 and ends at 0.5, so the legs begin and end at rest, but it
    // passes 0.25 at a phase of about 0.29: they kick early and return slowly.
    p.Legs(-p.gait.legSwing * Wave(phase * 0.5f + 0.5f * phase * (1 - phase)) * effort, 0);
    p.Arms(p.gait.armSwing * (0.6f * air - 0.6f * Wave(phase)) * effort, 12 * air * effort);
}

void Run(const Puppet& p, float effort) {
    const float phase = p.time.phase;
    const float step = Wave(phase) * effort;
    // `step` swings both ways once per phase, so its absolute value gives two bounces, one for
    // each foot.
    p[kRoot].move.y += p.gait.bounce * std::abs(step);
    p.Stretch(0.05f * (std::abs(step) - 0.5f * effort));
    p[kBody].turn += Vec3(0, 5 * step, p.gait.roll * step);
    p[kHead].turn -= Vec3(-3 * Wave(2 * phase) * effort, 4 * step, 0.7f * p.gait.roll * step);
    for (const int side : kSides) {
        const auto sign = static_cast<float>(side);
        // A quarter turn ahead of `step`, so it is positive just while this side's leg is moving
        // forward. The arm swings against the leg and uses the negative.
        const float passing = Wave(phase + 0.25f) * effort * sign;
        // A splayed leg is raised to bring it forward; one that hangs clears the ground by swinging.
        const float raise = p.gait.legs.swing.x == 0 ? 40 : 0;
        p.Leg(side, p.gait.legSwing * step * sign, raise * std::max(0.0f, passing));
        p.Arm(side, -p.gait.armSwing * step * sign, raise * std::max(0.0f, -passing) + 10 * effort);
    }
    p[kTail].turn.y += 12 * step;
}

}  // namespace

// The middle limbs of a many-legged body move with the far ones, so that neighbours always alternate.
void Puppet::Arm(int side, float swing, float spread) const {
    const Vec3 turn = LimbTurn(gait.arms, side, swing, spread);
    pose[side < 0 ? kArmL : kArmR].turn += turn;
    // Arms take the middle back limbs along and legs the middle front ones, with half the y turn.
    pose[side < 0 ? kMidBackL : kMidBackR].turn += turn * Vec3(1, 0.5f, 1);
}

void Puppet::Leg(int side, float swing, float spread) const {
    const Vec3 turn = LimbTurn(gait.legs, side, swing, spread);
    pose[side < 0 ? kLegL : kLegR].turn += turn;
    pose[side < 0 ? kMidFrontL : kMidFrontR].turn += turn * Vec3(1, 0.5f, 1);
}

void Puppet::Arms(float swing, float spread) const {
    for (const int side : kSides) Arm(side, swing, spread);
}

void Puppet::Legs(float swing, float spread) const {
    for (const int side : kSides) Leg(side, swing, spread);
}

void Puppet::Stretch(float amount) const {
    // Keeps the volume: at 0.21 the height is 1.21 and each width 1 / 1.1, about 0.91. `amount`
    // must stay above -1. Repeated calls multiply.
    const float girth = 1 / std::sqrt(1 + amount);
    pose[kRoot].scale *= Vec3(girth, 1 + amount, girth);
}

namespace motions {

void Move(const Puppet& p) {
    const float speed = std::clamp(p.time.parameters.Float("VelocityZ"), -1.0f, 1.0f);
    // Effort is full from a speed of 0.625 up; at 0.25 it is 0.4. It ignores direction, which the
    // lean below takes from the signed speed.
    const float effort = Clamp01(1.6f * std::abs(speed));
    (p.gait.hops ? Hop : Run)(p, effort);
    p[kBody].turn += Vec3(p.gait.lean * speed, 0, -12 * p.time.parameters.Float("VelocityX"));
    p[kHead].turn.x -= 0.6f * p.gait.lean * speed;

    // Fades the idle motion out as effort grows, so that looking about does not disturb the run.
    const float rest = 1 - effort;
    const float seconds = p.time.seconds;
    // The periods of 7 s and 11 s coincide again only after 77 s, which keeps the glances from
    // looking like a loop.
    p[kHead].turn += Vec3(0, 14 * Wave(seconds / 7) * std::abs(Wave(seconds / 11)), 4 * Wave(seconds / 5)) * rest;
    p.Arms(0, (3 + 3 * Wave(seconds / 2.2f)) * rest);
}

void Crouch(const Puppet& p) {
    // The root makes the crouch quick at first: a quarter of the way through it is already half as
    // deep as it gets.
    const float depth = std::sqrt(p.time.phase);
    p.Stretch(-0.1f - 0.26f * depth);
    p[kRoot].turn.z += 1.5f * depth * Wave(p.time.seconds * 11);
    p[kHead].turn.x -= 14 * depth;
    p.Arms(-20 * depth, 18 * depth);
    p[kEyes].scale.y *= 1 - 0.3f * depth;
}

void Jump(const Puppet& p) {
    const float phase = p.time.phase;
    // `launch` fades over phases 0.15 to 0.6 and `drop` grows over 0.4 to 1, so the two poses
    // blend where they overlap.
    const float launch = 1 - InverseLerp(0.15f, 0.6f, phase);
    const float drop = InverseLerp(0.4f, 1, phase);
    p.Stretch(0.24f * launch + 0.05f * drop);
    p[kBody].turn.x += -12 * launch + 9 * drop;
    p.Arms(30 * launch, 55 + 45 * drop + 8 * drop * Wave(p.time.seconds * 4));
    p.Legs(-45 * launch + 25 * Pulse(phase, 0.3f, 1), 8 + 16 * drop);
    // The legs start at the full `kick` and come 70% of the way back to their own length: a kick
    // of 1.4 ends at 1.12.
    for (const Joint leg : {kLegL, kLegR}) p[leg].scale.y *= Lerp(p.gait.kick, 1.0f, 0.7f * drop);
    p[kTail].turn.x += 20 * drop - 20 * launch;
    p[kJaw].turn.x += 18;
}

void Somersault(const Puppet& p) {
    // Ends on a whole turn, so leaving the clip shows no jump in the body's pitch.
    const float turned = glm::smoothstep(0.0f, 1.0f, p.time.phase);
    const float tuck = Pulse(p.time.phase, 0, 1);
    p[kBody].turn.x += 360 * turned;
    p[kBody].scale *= 1 - 0.12f * tuck;
    p[kHead].turn.x += 25 * tuck;
    p.Arms(50 * tuck, 90 * (1 - tuck));
    p.Legs(65 * tuck, 20 * (1 - tuck));
}

void Fall(const Puppet& p) {
    for (const int side : kSides) {
        const float flail = Wave(p.time.phase) * static_cast<float>(side);
        p.Arm(side, 25 * flail, 120 + 20 * Wave(2 * p.time.phase));
        p.Leg(side, -40 * flail, 25);
    }
    p.Stretch(0.08f);
    p[kHead].turn.x += 15;
    p[kEyes].scale *= 1.15f;
    p[kJaw].turn.x += 30;
}

void Land(const Puppet& p) {
    // Starts partly squashed, is flattest a quarter of the way in, springs past rest at 0.75 and
    // ends at 0. `Stretch` thus gets -0.27, then about +0.05, then nothing.
    static const Curve kSquash{{0, 0.6f}, {0.25f, 1}, {0.75f, -0.2f}, {1, 0}};
    const float squash = kSquash.Evaluate(p.time.phase);
    // The squash goes on top of the normal motion, so a creature that lands while running keeps
    // running.
    Move(p);
    p.Stretch(-0.27f * squash);
    p.Arms(0, 30 * squash);
    p[kHead].turn.x += 10 * squash;
}

void Fly(const Puppet& p) {
    const float beat = Wave(p.time.phase);
    p.Arms(0, 78 + 46 * beat);
    ExtendArms(p, 1);
    // The body sinks while the arms are up, at 124 degrees, and rises while they are down, at 32.
    p[kRoot].move.y -= 0.05f * beat;
    p[kBody].turn.x += 12;
    p[kHead].turn.x += 16 + 4 * beat;
    p.Legs(-65 + 8 * beat, 6);
    p[kJaw].turn.x += 12 + 10 * beat;
}

void ClimbLadder(const Puppet& p) {
    constexpr float kCyclesPerMetre = 0.6f;
    // The parameter is scaled as a distance here, one cycle for about 1.67 m, so the limbs follow
    // the actual movement and stop with it. The small phase term keeps some life in a creature
    // that hangs still.
    Clamber(p, 0.8f * Wave(p.time.parameters.Float("Horizontal") * kCyclesPerMetre) + 0.25f * Wave(p.time.phase));
}

void ClimbWall(const Puppet& p) {
    Clamber(p, Wave(p.time.phase));
    p[kRoot].turn.z += 10 * p.time.parameters.Float("Horizontal");
    p[kHead].turn.x -= 12 * p.time.parameters.Float("Vertical");
}

void Swing(const Puppet& p) {
    const float sway = Wave(p.time.phase);
    // `RearUp` also poses the body and head, so it must be called just once per clip. The negative
    // spread brings the hands together.
    p.Arms(RearUp(p) - 5, -22);
    ExtendArms(p, 1);
    p.Legs(40 + 25 * sway, -6);
    p.Stretch(0.06f);
    p[kBody].turn.x -= 8 + 7 * sway;
    p[kTail].turn.x += 25 * sway;
}

void Silk(const Puppet& p) {
    const float flutter = 7 * Wave(p.time.phase);
    p[kBody].turn.x -= 22;
    p[kBody].scale *= Vec3(0.94f, 0.96f, 1.12f);
    p.Arms(75, 45 + flutter);
    p.Legs(-55, 10 - flutter);
    p[kTail].turn.x += 18;
}

void Cheer(const Puppet& p) {
    // The absolute value gives two hops per phase.
    const float air = std::abs(Wave(p.time.phase));
    p[kRoot].move.y += 0.28f * air;
    p.Stretch(0.22f * (air - 0.5f));
    p[kBody].turn += Vec3(-0.4f * p.gait.rearing, 0, 8 * Wave(p.time.phase));
    p[kHead].turn.x -= 8;
    p.Arms(0, 85 + 30 * air);
    ExtendArms(p, 0.5f);
    p.Legs(0, 20 * air);
    p[kJaw].turn.x += 25 * air;
}

void Live(const Puppet& p) {
    constexpr float kBlinkEvery = 3.7f;
    constexpr float kBlinkLength = 0.18f;
    const float seconds = p.time.seconds;
    p.Stretch(0.018f * Wave(seconds / 2.2f));
    p[kTail].turn.y += 6 * Wave(seconds / 1.7f);
    // Shuts the eyes to a tenth of their height, 0.09 s before the end of every 3.7 s. It
    // multiplies, so a squint from another clip remains.
    p[kEyes].scale.y *= 1 - 0.9f * Pulse(Repeat(seconds, kBlinkEvery), kBlinkEvery - kBlinkLength, kBlinkEvery);
}

void Strike(const Puppet& p) {
    // Furthest forward 0.2 s in, when the blow lands.
    static const Curve kLunge{{0, 0}, {0.09f, -0.55f}, {0.2f, 1}, {0.32f, 0.9f}, {0.65f, 0}};
    // The phase is read as seconds, as the curve's keys are. The negative key at 0.09 is the
    // wind-up, and the absolute values below open the jaw and spread the arms in both directions.
    const float lunge = kLunge.Evaluate(p.time.phase);
    p[kBody].move.z += 0.28f * lunge;
    p[kBody].turn.x += 16 * lunge;
    p[kHead].turn.x += 24 * lunge;
    p[kJaw].turn.x += 32 * std::abs(lunge);
    p.Arms(85 * lunge, 35 * std::abs(lunge));
    p.Legs(-12 * lunge, 0);
}

void Spin(const Puppet& p) {
    const float out = Pulse(p.time.phase, 0, 0.55f);
    // The whole turn is done by phase 0.5, just before the arms are back in at 0.55.
    p[kRoot].turn.y -= 360 * glm::smoothstep(0.0f, 0.5f, p.time.phase);
    p[kRoot].move.y += 0.15f * out;
    p.Arms(0, 90 * out);
    ExtendArms(p, out);
}

void Slap(const Puppet& p) {
    static const Curve kSweep{{0, 0}, {0.25f, -0.7f}, {0.5f, 1}, {1, 0}};
    const float sweep = kSweep.Evaluate(p.time.phase);
    p[kBody].turn.y -= 38 * sweep;
    p.Arm(1, 70 * sweep, 85 * Pulse(p.time.phase, 0, 1));
}

void Block(const Puppet& p) {
    // Doubling and clamping makes a plateau: the guard is fully up from a sixth of the phase to
    // five sixths.
    const float guard = Clamp01(2 * Pulse(p.time.phase, 0, 1));
    p.Arms(110 * guard, -25 * guard);
    p.Stretch(-0.12f * guard);
    p[kHead].turn.x += 18 * guard;
    p[kEyes].scale.y *= 1 - 0.7f * guard;
}

}  // namespace motions
}  // namespace content
