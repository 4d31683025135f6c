#include <benchmark/benchmark.h>

#include "content/sounds/Sounds.h"
#include "support/TestApp.h"

namespace {

void Synthesise(benchmark::State& state, const char* name) {
    support::TestApp game;
    content::RegisterSounds();
    const auto clip = content::Sound(name)->Clip;
    for (auto _ : state) benchmark::DoNotOptimize(clip->render());
}

// Short effects are rendered within the frame that first plays them, tunes on another thread.
BENCHMARK_CAPTURE(Synthesise, Checkpoint, "Sounds/Checkpoint")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, Tune, "Music/Fish")->Unit(benchmark::kMillisecond);

}  // namespace
