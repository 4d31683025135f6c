/*
 * Times a frame of 21 animated spiders twice over, with `poseOnDemand` set in one row and cleared
 * in the other.
 */
#include <benchmark/benchmark.h>

#include "content/models/Models.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

/// One frame of a player and 20 bots that run and jump.
void AnimateCrowd(benchmark::State& state, bool posed) {
    support::TestApp game;
    content::RegisterModels();
    std::vector<Ref<Animator>> crowd;
    while (crowd.size() < 21) crowd.push_back(Template::Named(content::models::kSpider).Instantiate().Get<Animator>());
    size_t frame = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < crowd.size(); ++i) {
            crowd[i]->SetFloat("VelocityZ", 1, 0.06f, 1.0f / 60);
            // The flag is up for 45 of every 120 frames, and each character runs 7 frames ahead of
            // the one before. At frame 0, characters 0 to 6 and 18 to 20 jump.
            crowd[i]->SetBool("Jumping", (frame + 7 * i) % 120 < 45);
            crowd[i]->poseOnDemand = !posed;
        }
        ++frame;
        game.Frames();
    }
}

BENCHMARK_CAPTURE(AnimateCrowd, Unseen, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnimateCrowd, Posed, true)->Unit(benchmark::kMicrosecond);

}  // namespace
