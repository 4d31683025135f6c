/*
 * Builds the fish game's effects from small meshes, particle systems and animations written as
 * functions, and stores them in the manager's and the movement's fields. `AddEffects` hangs the
 * bite, the crumbs and the level-up burst from the manager, and the auras from the player, so that
 * those go where it goes. Bite and crumbs share a one-shot animator that keeps its parts at zero
 * scale between plays, whereas shield, double XP, speed-up and wake are whole objects that start
 * inactive. The burst effects and the steady streams of bubbles share one recipe, `Bubbles`, and
 * change what differs.
 */
#include "content/modes/fish/FishFx.h"

#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishEffects.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "content/effects/Effects.h"
#include "content/screens/Flourish.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Widgets.h"

namespace content::fish {
namespace {

using namespace palette;

constexpr Color kFoam = Color::Hex(0xE3FAFF);

/// Shows `parts` only while it plays; `move` poses the part of that index at a phase from 0 to 1.
Animator& AddOneShot(SceneObject& root, const std::vector<Ref<SceneObject>>& parts, float seconds,
                     void (*move)(JointPose& pose, size_t part, float phase)) {
    // Hides by scale, so the parts stay active and the animator can go on posing them.
    const AnimationClip hidden{.name = "Hidden", .pose = [](Pose pose, const ClipTime&) {
                                   for (JointPose& part : pose) part.scale = kZero;
                               }};
    const auto play = [move](Pose pose, const ClipTime& time) {
        for (size_t i = 0; i < pose.size(); ++i) move(pose[i], i, time.phase);
    };
    // The name comes from the game's own constant, so the game's scripts and this controller agree
    // on which state to play.
    const char* state = Game::FishEffect::kState;
    // On reaching its end the move cuts back to "Hidden". With a fade, the parts would linger in a
    // blend of both poses.
    const AnimatorLayer layer{.states = {{"Hidden", hidden}, {state, {state, seconds, false, play}}},
                              .transitions = {{.from = state, .to = "Hidden", .fade = 0, .atEnd = true}}};
    auto& animator = root.Add<Animator>(std::make_shared<AnimatorController>(parts.size(), std::vector{layer}));
    // Driven in the order of `parts`, which is what makes the index passed to `move` match the
    // list. The controller is sized for exactly as many.
    for (const Ref<SceneObject>& part : parts) animator.Drive(part->transform);
    return animator;
}

SceneObject& AddPart(SceneObject& root, std::string name, const ModelBuilder& model) {
    return root.AddChild(std::move(name)).Add<MeshRenderer>(model.Build()).object;
}

/// A row of teeth; `side` is 1 for the upper one and -1 for the lower.
SceneObject& AddJaw(SceneObject& root, std::string name, float side) {
    ModelBuilder model;
    // The row is an arch: 0.12 from the middle line at the centre, 0.12 - 1.6 * 0.04 = 0.056 at
    // the corners. The turn is 180° for the upper row and 0° for the lower, so the points face
    // each other.
    for (const float x : {-0.2f, -0.1f, 0.0f, 0.1f, 0.2f}) {
        model.Cone({x, side * (0.12f - 1.6f * x * x), 0}, 0.05f, 0.12f, kWhite).Turn(90 + 90 * side, 0, 0).Glow();
    }
    return AddPart(root, std::move(name), model);
}

Game::FishBite& AddBite(SceneObject& parent) {
    auto& bite = parent.AddChild("Bite").Add<Game::FishBite>();
    bite.up = AddJaw(bite.object, "up", 1);
    bite.down = AddJaw(bite.object, "down", -1);
    // The order of the parts decides the direction: index 0, the upper jaw, comes down and the
    // other comes up.
    bite._animation =
        AddOneShot(bite.object, {bite.up, bite.down}, 0.32f, [](JointPose& pose, size_t jaw, float phase) {
            // Closes ever faster: 0.32 apart from the middle at the start, 0.24 at phase 0.25,
            // shut at 0.5, or 0.16 s. It then stays shut until the teeth shrink away.
            pose.move.y = (jaw == 0 ? 0.32f : -0.32f) * Clamp01(1 - 4 * phase * phase);
            // The shrinking takes the last fifth of the play; at phase 0.9 the teeth are at half
            // size.
            pose.scale = Vec3(InverseLerp(1, 0.8f, phase));
        });
    return bite;
}

Game::AnimMeatBreak& AddCrumbs(SceneObject& parent) {
    constexpr int kCrumbs = 7;
    auto& crumbs = parent.AddChild("Crumbs").Add<Game::AnimMeatBreak>();
    ModelBuilder bone;
    bone.Limb({-0.12f, 0, 0}, {0.12f, 0, 0}, 0.015f, 0.015f, kCream).Sides(4).Glow(0.7f);
    for (const float x : {-0.07f, -0.01f, 0.05f})
        bone.Limb({x, -0.06f, 0}, {x, 0.06f, 0}, 0.012f, 0.012f, kCream).Sides(4).Glow(0.7f);
    bone.Ball({0.14f, 0, 0}, 0.05f, kCream).Glow(0.7f);
    ModelBuilder morsel;
    morsel.Box(kZero, {0.11f, 0.08f, 0.09f}, kOrange, 0.03f).Sides(4).Glow(0.6f);
    std::vector<Ref<SceneObject>> parts;
    parts.reserve(kCrumbs);
    // One bone, then six morsels.
    for (int i = 0; i < kCrumbs; ++i) parts.emplace_back(AddPart(crumbs.object, "Crumb", i == 0 ? bone : morsel));
    crumbs._animation = AddOneShot(crumbs.object, parts, 0.7f, [](JointPose& pose, size_t crumb, float phase) {
        const auto i = static_cast<float>(crumb);
        // Each index gets its own direction, with crumb 0 going straight up. The square root makes
        // the crumbs burst out and then slow down: at a quarter of the time they have covered half
        // of the 0.9.
        pose.move = Euler(0, 137 * i, 360 * i / kCrumbs) * kUp * (0.9f * std::sqrt(phase));
        pose.turn = Vec3(40 * i, 90, 220) * phase;
        // Shrinks from phase 0.6 on, to half size at 0.8 and nothing at the end.
        pose.scale = Vec3(InverseLerp(1, 0.6f, phase));
    });
    return crumbs;
}

ParticleSettings BubbleBurst(int count, float speed) {
    // A rate of 0 turns off the steady stream, so that the burst below is the only source.
    ParticleSettings burst = Bubbles(0, 0.22f, 1.1f);
    burst.loop = false;
    burst.burst = count;
    burst.speed = {0.3f * speed, speed};
    // Up to 180° from the main direction, so the bubbles fly out on all sides. Drag then brakes
    // them, and the negative gravity lets them rise.
    burst.spread = {0, 180};
    burst.drag = 3;
    burst.gravity = -4;
    return burst;
}

ParticleSystem& AddLevelUpBurst(SceneObject& parent) {
    SceneObject& root = parent.AddChild("LevelUp");
    ParticleSettings stars = BubbleBurst(26, 6);
    stars.shape = ParticleShape::Star;
    stars.colors = {kYellow, kWhite, kOrange};
    stars.spin = {-240, 240};
    ParticleSettings bubbles = BubbleBurst(24, 4);
    // Neither goes off when the object is created; the burst waits to be played. Both settings are
    // changed before they are handed to their systems.
    stars.playOnEnable = bubbles.playOnEnable = false;
    root.AddChild("Bubbles").Add<ParticleSystem>(bubbles);
    return root.Add<ParticleSystem>(stars);
}

/// Clear in the middle and bright at the rim, from whichever side it is seen.
void AddBubble(SceneObject& host, float radius, Color color) {
    // A single particle that stands still, keeps its size and in practice never expires. It lives
    // in the host's space, so it moves and scales with it. `size` is a diameter, hence twice the
    // radius.
    host.Add<ParticleSystem>(ParticleSettings{.shape = ParticleShape::Bubble,
                                              .burst = 1,
                                              .lifetime = {std::numeric_limits<float>::max()},
                                              .speed = {0},
                                              .size = {2 * radius},
                                              .colors = {color},
                                              .sizeOverLife = {{0, 1}},
                                              .localSpace = true,
                                              .scalesWithObject = true});
}

SceneObject& AddSwitchedOff(SceneObject& parent, std::string name) {
    // Switched off before the caller adds any component, so nothing starts to play during the
    // setup.
    SceneObject& effect = parent.AddChild(std::move(name));
    effect.SetActive(false);
    return effect;
}

void AddAuras(Game::FishManager& manager, SceneObject& auras) {
    manager.vfx_Sheild = AddSwitchedOff(auras, "Shield");
    ModelBuilder shell;
    shell.Ball(kZero, 0.68f, kWhite).Sides(20);
    manager.vfx_Sheild->Add<MeshRenderer>(shell.Build(),
                                          Material::Make({.color = kMint.WithAlpha(0.2f), .gloss = 1, .rim = 1}));

    manager.vfx_DoubleXp = AddSwitchedOff(auras, "DoubleXp");
    ModelBuilder halo;
    // Six stars in a ring round the fish, 60° apart, which the spin below carries round it.
    halo.Star(kForward * 0.6f, 0.1f, kYellow).Glow().Around(6);
    AddPart(*manager.vfx_DoubleXp, "Stars", halo).Add<Flourish>().spin = {0, 120, 0};

    manager.vfx_SpeedUp = AddSwitchedOff(auras, "SpeedUp");
    // Streaks that shoot backwards in the fish's own space, so they keep to its heading when it
    // turns. At 7 to 10 a second for 0.25 to 0.35 s, they run between 1.75 and 3.5 long.
    manager.vfx_SpeedUp->Add<ParticleSystem>(ParticleSettings{.rate = 45,
                                                              .loop = true,
                                                              .lifetime = {0.25f, 0.35f},
                                                              .speed = {7, 10},
                                                              .size = {0.015f, 0.03f},
                                                              .colors = {kFoam.WithAlpha(0.6f)},
                                                              .direction = -kForward,
                                                              .spread = {0, 3},
                                                              .box = {3, 2, 2},
                                                              .stretch = 0.1f,
                                                              .localSpace = true,
                                                              .scalesWithObject = true});
}

}  // namespace

// `size` and `seconds` are upper limits; the lower ones are 0.4 and 0.7 of them. The player's
// breath, with 0.07 and 1.2, gets bubbles of 0.028 to 0.07 that last 0.84 to 1.2 s.
ParticleSettings Bubbles(float rate, float size, float seconds) {
    return {.shape = ParticleShape::Bubble,
            .rate = rate,
            .loop = true,
            .lifetime = {0.7f * seconds, seconds},
            .speed = {0.5f, 1.2f},
            .size = {0.4f * size, size},
            .colors = {kFoam},
            .spread = {0, 14},
            .radius = 0.2f,
            .gravity = -0.35f,
            .sizeOverLife = {{0, 0.4f}, {0.2f, 0.9f}, {1, 1.1f}},
            .scalesWithObject = true};
}

Template DeathEffect() {
    return {"Eaten", [](SceneObject& root) {
                // Set up anew for each instance, which then removes itself when its last bubble
                // has gone.
                ParticleSettings burst = BubbleBurst(22, 5);
                burst.size = {0.15f, 0.45f};
                burst.destroyWhenDone = true;
                root.Add<ParticleSystem>(burst);
            }};
}

std::vector<Ref<Transform>> AddEffects(Game::FishManager& manager, Game::FishCharacter& player) {
    manager.fishBite = AddBite(manager.object);
    manager.breakMeat = AddCrumbs(manager.object);
    manager.vfx_uplv = AddLevelUpBurst(manager.object);

    SceneObject& auras = player.object.AddChild("Auras");
    AddAuras(manager, auras);
    // `player.movement` must be set by now, as the wake is stored in it.
    player.movement->fx_bubble = AddSwitchedOff(auras, "Wake");
    player.movement->fx_bubble->Add<ParticleSystem>(Bubbles(28, 0.08f, 0.4f));
    // Unlike its neighbours this one starts active, so the fish breathes from the outset.
    auras.AddChild("Breath", kForward * 0.4f).Add<ParticleSystem>(Bubbles(2.5f, 0.07f, 1.2f));
    return {auras.transform, manager.fishBite->transform, manager.breakMeat->transform, manager.vfx_uplv->transform};
}

void AddPrizeBubble(SceneObject& point, float radius) {
    // Drawn 1.4 times `radius` across, since `AddBubble` doubles what it gets. The gift inside has
    // a fixed size and does not follow `radius`.
    AddBubble(point, 0.7f * radius, kCream);
    ModelBuilder gift;
    gift.Box(kZero, {1.2f, 1, 1.2f}, kViolet, 0.12f).Glow(0.55f);
    // The ribbon is 0.06 longer and taller than the box, so it stands 0.03 proud of it on each
    // side. The quarter turns make it cross over the lid.
    gift.Box(kZero, {1.26f, 1.06f, 0.28f}, kYellow, 0.05f).Glow(0.7f).Around(4);
    gift.Ellipsoid({0.26f, 0.68f, 0}, {0.3f, 0.17f, 0.14f}, kYellow).Turn(0, 0, 30).Glow(0.7f).Mirror();
    // Only the gift spins and bobs; the bubble sits on the point itself and stays still.
    auto& motion = AddPart(point, "Gift", gift).Add<Flourish>();
    motion.spin = {0, 60, 0};
    motion.bob = kUp * 0.2f;
    Template::Named(effects::kSparkle).Instantiate(point);
}

}  // namespace content::fish
