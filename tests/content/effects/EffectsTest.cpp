/*
 * Plays effects from their templates and judges them by how many particles are alive after a given
 * time. They fall into three groups: those that start at once and remove themselves, those that
 * stay and wait for Play, and those that run on.
 */
#include "content/effects/Effects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace content::effects;

struct EffectsTest : testing::Test {
    EffectsTest() { content::RegisterEffects(); }

    static size_t Particles(const SceneObject& effect) {
        size_t count = 0;
        for (const auto& layer : effect.GetAllInChildren<ParticleSystem>()) count += layer->ParticleCount();
        return count;
    }

    // Members are built before the constructor's body runs, so the app already exists when the
    // effects are registered.
    support::TestApp app;
};

TEST_F(EffectsTest, OneShotsCleanUpAfterThemselves) {
    for (const char* name : {kDeath, kSlap, kCheckpoint, kSwap, kBoomPrince}) {
        // The reference turns false once the object is destroyed, which is what the wait below
        // looks for.
        const Ref<SceneObject> effect = Template::Named(name).Instantiate();
        app.Run(0.1);
        EXPECT_GT(Particles(*effect), 0u) << name;
        EXPECT_TRUE(app.RunUntil([&] { return !effect; }, 3)) << name;
    }
}

TEST_F(EffectsTest, KeptEffectsWaitForPlayAndCanBePlayedAgain) {
    for (const char* name : {kBoom, kLanding, kJump}) {
        const Ref<SceneObject> effect = Template::Named(name).Instantiate();
        for (int round = 0; round < 2; ++round) {
            // The first wait shows that nothing starts unasked, the second gives the particles of
            // the first round time to die.
            app.Run(round == 0 ? 0.1 : 2);
            EXPECT_EQ(Particles(*effect), 0u) << name;
            effect->Get<ParticleSystem>()->Play();
            app.Run(0.1);
            EXPECT_GT(Particles(*effect), 0u) << name;
        }
    }
}

TEST_F(EffectsTest, AnExplosionGrowsWithItsScale) {
    const auto width = [&](float scale) {
        SceneObject& boom = Template::Named(kBoom).Instantiate();
        boom.transform.SetLocalScale(Vec3(scale));
        boom.Get<ParticleSystem>()->Play();
        app.Run(0.2);
        return boom.Child(0).Get<ParticleSystem>()->WorldBounds().Size().x;
    };
    // The tolerance accepts a ratio from 2.5 to 5.5.
    EXPECT_NEAR(width(4) / width(1), 4, 1.5f);
}

TEST_F(EffectsTest, ContinuousEffectsKeepRunning) {
    for (const char* name : {kConfetti, kRunDust, kSpeedLines, kSparkle}) {
        const Ref<SceneObject> effect = Template::Named(name).Instantiate();
        app.Run(6);
        EXPECT_GT(Particles(*effect), 0u) << name;
    }
}

}  // namespace
