/*
 * Times the interface in parts: a whole frame with a sample HUD, the filling of the overlay alone,
 * and the drawing alone at three loads.
 */
#include <benchmark/benchmark.h>

#include "engine/platform/Window.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "support/SampleScreens.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

void InterfaceIdleFrame(benchmark::State& state) {
    support::TestApp app;
    support::AddSampleHud();
    for (auto _ : state) app.Frames();
}
BENCHMARK(InterfaceIdleFrame)->Unit(benchmark::kMicrosecond);

void InterfaceFillOverlay(benchmark::State& state) {
    support::TestApp app;
    support::AddSampleHud();
    support::AddSamplePopup();
    Overlay overlay;
    for (auto _ : state) {
        // Emptied on each pass, so that every iteration starts its filling from the same state.
        overlay.Clear();
        Overlay::EventFill().Raise(overlay);
    }
}
BENCHMARK(InterfaceFillOverlay)->Unit(benchmark::kMicrosecond);

/// 0 draws only the sky, 1 adds the controls and 2 a popup.
void InterfaceDraw(benchmark::State& state) {
    // Declared before the renderer and so destroyed after it.
    const Window window({.offscreen = true});
    support::TestApp app;
    Renderer renderer;
    if (state.range() >= 1) support::AddSampleHud();
    // The loads add up: at 2 the HUD is there as well as the popup.
    if (state.range() >= 2) support::AddSamplePopup();
    renderer.Capture();
    for (auto _ : state) {
        renderer.Draw();
        renderer.Finish();
    }
}
BENCHMARK(InterfaceDraw)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
