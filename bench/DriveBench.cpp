/*
 * Measures how the time of a driver's state report grows with the number of stored preferences.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "drive/Driver.h"
#include "engine/storage/Prefs.h"

namespace {

using namespace engine;

/// The driver's `state` with that many stored keys.
void DriveState(benchmark::State& state) {
    drive::Driver game;
    for (int64_t i = 0; i < state.range(); ++i) Prefs::SetInt(fmt::format("key {}", i), static_cast<int>(i));
    for (auto _ : state) benchmark::DoNotOptimize(game.State());
    state.SetComplexityN(state.range());
}
// Steps by fours through 1,024, 4,096, 16,384 and 65,536 keys, and fits a growth curve to the four
// times.
BENCHMARK(DriveState)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
