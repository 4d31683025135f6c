/*
 * Builds the cast's animator from one gait: State wraps a motion function as a named clip, the
 * layer functions list states and transitions, and MakeCastController stacks the layers. Named
 * parameters such as VelocityZ and Jumping drive it. Transitions rank by position: those for flags
 * are listed before the unconditional ones, so the latter apply only when no flag of that layer is
 * set.
 */
#include "content/models/CastController.h"

#include "content/models/Motions.h"

namespace content {
namespace {

constexpr bool kLoop = true;
constexpr bool kOnce = false;

/// A state that lasts for as long as a flag is set.
struct Flagged {
    const char* flag;
    AnimatorState state;
};

AnimatorState State(const Gait& gait, const char* name, float length, bool loop, void (*motion)(const Puppet&)) {
    // The gait is captured by value, so the clips do not depend on the caller's object staying
    // alive.
    return {name, {name, length, loop, [gait, motion](Pose pose, const ClipTime& time) {
                       motion({pose, gait, time});
                   }}};
}

/// Adds the states, of which the earlier win when several flags are set.
void AddFlagged(AnimatorLayer& layer, const std::vector<Flagged>& flagged, float fade) {
    for (const Flagged& entry : flagged) {
        // The name is turned into an id once, here, and not at each check.
        const auto isSet = [flag = AnimatorId(entry.flag)](const AnimatorParameters& p) { return p.Bool(flag); };
        layer.states.push_back(entry.state);
        layer.transitions.push_back({.to = entry.state.name, .when = isSet, .fade = fade});
    }
}

float StrideRate(const AnimatorParameters& parameters) {
    const float speed = parameters.Float("VelocityZ");
    // A speed of 0 still plays at 0.55, and -0.5 gives -0.775, so the cycle runs backwards when
    // moving back.
    return std::copysign(Lerp(0.55f, 1.0f, std::abs(speed)), speed);
}

float ClimbRate(const AnimatorParameters& parameters) {
    // No input gives 0 and freezes the climb; a diagonal of (1, 1) gives 1.41, which is clamped to
    // 1.
    return Clamp01(std::hypot(parameters.Float("Horizontal"), parameters.Float("Vertical")));
}

bool IsMoving(const AnimatorParameters& parameters) {
    return std::abs(parameters.Float("VelocityZ")) > 0.2f;
}

AnimatorLayer BodyLayer(const Gait& gait) {
    AnimatorState move = State(gait, "Move", gait.stride, kLoop, motions::Move);
    AnimatorState wall = State(gait, "ClimbWall", 0.5f, kLoop, motions::ClimbWall);
    move.rate = StrideRate;
    wall.rate = ClimbRate;
    AnimatorLayer layer{
        {move, State(gait, "Land", 0.24f, kOnce, motions::Land), State(gait, "Win", 1, kLoop, motions::Cheer)}};
    AddFlagged(layer,
               {{"Swing", State(gait, "Swing", 1.6f, kLoop, motions::Swing)},
                {"Silking", State(gait, "Silk", 0.25f, kLoop, motions::Silk)},
                {"ClimbWall", wall},
                {"Climbing", State(gait, "Climb", 0.8f, kLoop, motions::ClimbLadder)},
                {"Flying", State(gait, "Fly", 0.3f, kLoop, motions::Fly)},
                {"Fall", State(gait, "Fall", 0.45f, kLoop, motions::Fall)},
                {"JumpingDouble", State(gait, "Somersault", 0.55f, kOnce, motions::Somersault)},
                {"Jumping", State(gait, "Jump", 0.7f, kOnce, motions::Jump)},
                {"HoldJump", State(gait, "Crouch", 0.8f, kOnce, motions::Crouch)}},
               0.09f);
    // These have no condition, so they must follow the flagged ones: a jump that turns into a fall
    // goes to Fall, and Land comes only when no flag is left.
    for (const char* airborne : {"Fly", "Fall", "Somersault", "Jump"}) {
        layer.transitions.push_back({.from = airborne, .to = "Land", .fade = 0.05f});
    }
    for (const char* holding : {"Swing", "Silk", "ClimbWall", "Climb", "Crouch"}) {
        layer.transitions.push_back({.from = holding, .to = "Move", .fade = 0.18f});
    }
    layer.transitions.push_back({.from = "Land", .to = "Move", .atEnd = true});
    // No transition here leads into Win, so it has to be started by name; a speed beyond 0.2
    // either way ends it.
    layer.transitions.push_back({.from = "Win", .to = "Move", .when = IsMoving});
    return layer;
}

AnimatorLayer BlockLayer(const Gait& gait) {
    return {{{"None"}, State(gait, "SlashEnd", 0.7f, kOnce, motions::Block)},
            {{.from = "SlashEnd", .to = "None", .atEnd = true}},
            0};
}

AnimatorLayer AttackLayer(const Gait& gait) {
    AnimatorLayer layer{{{"None"}}};
    AddFlagged(layer,
               {{"Attack", State(gait, "Attack", 1, kLoop, motions::Strike)},
                {"Attack2", State(gait, "Attack2", 1, kOnce, motions::Spin)},
                {"Slap", State(gait, "Slap", 0.5f, kOnce, motions::Slap)}},
               0.04f);
    // Last and unconditional, so an attack stops as soon as its flag clears, even in mid-clip.
    layer.transitions.push_back({.to = "None"});
    return layer;
}

}  // namespace

std::shared_ptr<AnimatorController> MakeCastController(const Gait& gait) {
    const AnimatorLayer life{{State(gait, "Live", 1, kLoop, motions::Live)}};
    return std::make_shared<AnimatorController>(
        kJointCount, std::vector{BodyLayer(gait), BlockLayer(gait), AttackLayer(gait), life});
}

}  // namespace content
