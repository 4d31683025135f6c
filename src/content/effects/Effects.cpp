/*
 * Describes bursts, dust and confetti as particle settings and registers them as named templates.
 * Builder functions turn a count, a size or a speed into the settings of one layer;
 * `RegisterEffects` stacks such layers under a name, and `Register` wraps them in a template with
 * one child object per layer. How an effect starts, loops and ends is set by `Register` over what
 * the builders return. Registration has to come before an effect is fetched by its name.
 */
#include "content/effects/Effects.h"

#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace content {
namespace {

using namespace engine;
using namespace palette;
using Colors = std::vector<Color>;

// Decides the looping, start and scaling flags in `Register`; a builder that sets one of these has
// no effect.
enum class Use { Once, OnRequest, Continuous };

Colors Rainbow() {
    return {kCoral, kOrange, kYellow, kMint, kBlue, kViolet};
}

/// A cloud about `reach` metres in radius.
ParticleSettings Puffs(int count, float reach, Colors colors) {
    // Speed, size and start radius all scale with `reach`, so a cloud keeps its look at any size:
    // a reach of 1.25 gives speeds of 2.5 to 6.25. The negative gravity makes the puffs rise.
    return {.shape = ParticleShape::Puff,
            .burst = count,
            .lifetime = {0.45f, 0.8f},
            .speed = {2 * reach, 5 * reach},
            .size = {0.5f * reach, 0.85f * reach},
            .spin = {-90, 90},
            .colors = std::move(colors),
            .radius = 0.2f * reach,
            .gravity = -1.5f,
            .drag = 5};
}

ParticleSettings Stars(int count, float speed, Colors colors) {
    // The spread goes past 90 degrees, so some stars leave slightly downwards before gravity takes
    // the rest.
    return {.shape = ParticleShape::Star,
            .burst = count,
            .lifetime = {0.6f, 1},
            .speed = {0.6f * speed, speed},
            .size = {0.25f, 0.45f},
            .spin = {-360, 360},
            .colors = std::move(colors),
            .spread = {0, 110},
            .gravity = 7,
            .drag = 2};
}

ParticleSettings Shockwave(float size, Color color) {
    // One ring that stands still and grows from a fifth of `size` to the whole: 3.4 starts at
    // 0.68. It begins to fade at 0.3 of its life and is gone when it reaches full size.
    return {.shape = ParticleShape::Ring,
            .burst = 1,
            .lifetime = {0.35f},
            .speed = {0},
            .size = {size},
            .colors = {color},
            .sizeOverLife = {{0, 0.2f}, {1, 1}},
            .alphaOverLife = {{0.3f, 0.9f}, {1, 0}}};
}

ParticleSettings Streaks(int count, float speed, Colors colors) {
    return {.burst = count,
            .lifetime = {0.2f, 0.4f},
            .speed = {0.6f * speed, speed},
            .size = {0.06f, 0.11f},
            .colors = std::move(colors),
            .drag = 3,
            .stretch = 0.07f};
}

/// Spreads along the ground.
ParticleSettings Skirt(ParticleSettings settings) {
    // Replaces the spread and speed that the settings came with, so this has to be the outermost
    // call around a builder.
    settings.spread = {82, 90};
    // Both ends come from the old upper speed: `Puffs` with a reach of 0.75 has 3.75 there, which
    // becomes 5.25 to 6.375.
    settings.speed = {1.4f * settings.speed.high, 1.7f * settings.speed.high};
    return settings;
}

ParticleSettings Confetti(int burst, float rate) {
    // A rate above 0 adds a stream to the burst: 25 a second for 2.5 s is about 62 more pieces.
    // Without a rate the system needs just long enough to fire its burst.
    return {.shape = ParticleShape::Square,
            .burst = burst,
            .rate = rate,
            .duration = rate > 0 ? 2.5f : 0.1f,
            .lifetime = {1.4f, 2.2f},
            .speed = {6, 12},
            .size = {0.14f, 0.24f},
            .spin = {-540, 540},
            .colors = Rainbow(),
            .spread = {0, 38},
            .radius = 0.4f,
            .gravity = 6,
            .drag = 2.4f,
            .sizeOverLife = {{0, 1}},
            .alphaOverLife = {{0.8f, 1}, {1, 0}}};
}

ParticleSettings Droplets() {
    // The spread begins at 25 degrees, which leaves the middle of the splash open like a crown.
    return {.burst = 14,
            .lifetime = {0.4f, 0.6f},
            .speed = {3, 5},
            .size = {0.1f, 0.2f},
            .colors = {kWhite, kMint, Color::Hex(0xA8DCFF)},
            .spread = {25, 55},
            .radius = 0.3f,
            .gravity = 14};
}

ParticleSettings Dust() {
    return {.shape = ParticleShape::Puff,
            .rate = 16,
            .lifetime = {0.35f, 0.55f},
            .speed = {0.3f, 0.9f},
            .size = {0.25f, 0.45f},
            .spin = {-90, 90},
            .colors = {kCream.WithAlpha(0.8f)},
            .spread = {0, 70},
            .radius = 0.15f,
            .gravity = -1};
}

ParticleSettings SpeedLines() {
    // In local space the lines keep up with their owner and stream backwards whichever way it
    // turns.
    return {.rate = 26,
            .lifetime = {0.2f, 0.3f},
            .speed = {7, 10},
            .size = {0.03f, 0.05f},
            .colors = {kWhite.WithAlpha(0.7f)},
            .direction = -kForward,
            .spread = {0, 4},
            .box = {1.6f, 1.4f, 1},
            .stretch = 0.1f,
            .localSpace = true};
}

ParticleSettings Twinkles() {
    // The box sets twinkles around a body rather than at one point; they grow from nothing, peak
    // at 0.4 of their life and shrink away again.
    return {.shape = ParticleShape::Star,
            .rate = 12,
            .lifetime = {0.8f, 1.3f},
            .speed = {0.3f, 0.7f},
            .size = {0.25f, 0.45f},
            .spin = {-120, 120},
            .colors = {kYellow, kWhite},
            .spread = {0, 20},
            .box = {1.7f, 1.4f, 1.7f},
            .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
}

/// The layers stand `height` above a root system that emits nothing itself.
void Register(const char* name, Use use, float height, const std::vector<ParticleSettings>& layers) {
    // Captures by value, because the template is filled long after the caller's list of layers is
    // gone.
    const Template effect(name, [=](SceneObject& root) {
        const auto add = [use](SceneObject& host, ParticleSettings settings) -> ParticleSystem& {
            // Set on the root as well as on the layers, so that they start and loop alike.
            settings.scalesWithObject = use == Use::OnRequest;
            settings.loop = use == Use::Continuous;
            settings.playOnEnable = use != Use::OnRequest;
            return host.Add<ParticleSystem>(std::move(settings));
        };
        // Only the root destroys itself when done, and it takes its layers with it. A layer doing
        // so would leave the root behind.
        add(root, {}).settings.destroyWhenDone = use == Use::Once;
        for (const ParticleSettings& layer : layers) add(root.AddChild("Layer", kUp * height), layer);
    });
    Resources::Register<Template>(name, [effect] { return effect; });
}

}  // namespace

void RegisterEffects() {
    const Color lilac = Color::Hex(0xE2D2FF);

    Register(effects::kDeath, Use::Once, -0.2f,
             {Puffs(16, 1.25f, {kWhite, kCream}), Stars(9, 8, {kYellow, kCoral}), Shockwave(3.4f, kWhite)});
    Register(effects::kSlap, Use::Once, 0,
             {Streaks(12, 11, {kWhite, kYellow}), Stars(5, 6, {kYellow}), Shockwave(2, kYellow)});
    Register(effects::kCheckpoint, Use::Once, 0.3f,
             {Confetti(60, 0), Skirt(Stars(14, 5, {kYellow, kWhite})), Stars(8, 10, {kYellow})});
    Register(effects::kSwap, Use::Once, 0.8f, {Puffs(18, 1.15f, {kWhite, lilac}), Stars(10, 6, {kViolet, kMint})});
    Register(effects::kBoomPrince, Use::Once, 0.8f,
             {Puffs(26, 1.7f, {kWhite, lilac, Color::Hex(0xFFC9DE)}), Stars(24, 10, Rainbow()), Shockwave(6, kYellow)});

    Register(effects::kBoom, Use::OnRequest, 0.6f,
             {Puffs(20, 1.5f, {kOrange, kYellow, kYellow, kCream}), Streaks(16, 15, {kYellow, kWhite}),
              Shockwave(5.5f, kCream)});
    // Placed 1 m above the feet, as the header asks, a height of -0.85 puts the layers 0.15 m
    // above the ground. The same holds for the jump below.
    Register(effects::kLanding, Use::OnRequest, -0.85f, {Skirt(Puffs(12, 0.75f, {kCream, kWhite}))});
    Register(effects::kJump, Use::OnRequest, -0.85f, {Skirt(Puffs(9, 0.6f, {kWhite})), Droplets()});

    Register(effects::kConfetti, Use::Continuous, 0, {Confetti(70, 25)});
    Register(effects::kRunDust, Use::Continuous, 0.12f, {Dust()});
    Register(effects::kSpeedLines, Use::Continuous, 0.8f, {SpeedLines()});
    Register(effects::kSparkle, Use::Continuous, 0.7f, {Twinkles()});
}

}  // namespace content
