#include <benchmark/benchmark.h>

#include "Showcase.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

/// One whole frame at 1280x720, simulated and drawn to the last pixel. The CPU time is that of all threads.
void DrawFrame(benchmark::State& state, std::optional<RenderQuality> quality) {
    const Window window({.offscreen = true});
    support::TestApp app;
    Renderer renderer;
    renderer.quality = quality.value_or(renderer.quality);
    bench::BuildShowcase();
    const auto frame = [&] {
        app.Frames();
        renderer.Draw();
        renderer.Finish();
    };
    app.Run(1);
    frame();  // compiles the shaders
    for ([[maybe_unused]] const auto iteration : state) frame();
    state.counters["draw_calls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(DrawFrame, chosen_quality, std::nullopt)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawFrame, full_quality, RenderQuality{})->Apply(InMilliseconds);

}  // namespace
