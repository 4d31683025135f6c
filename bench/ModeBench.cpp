// The whole game at 1280x720, as the autopilot plays it: `fablerun-bench --benchmark_filter=Mode`.
// A row's time is its median frame, simulated and drawn to the last pixel. The rows that end in `window` show every
// frame in a real window, as a player sees it, and need a display. The shares are of that median frame: the
// simulation's, the camera rig's within it (`rig_ms`, its mean, beside `rig_p99_ms`, its 99th percentile, and apart
// from them `pose_ms`, the mean of the posing of the models in view, which the rig asks for and the draw needs), and
// the driver's look through the camera, which comes on top: its mean, so that the frames in which it draws its small
// picture count as often as they come.
#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include "Scripts/Factory/FactoryFablerun.h"
#include "Scripts/Logic/Course/BotSpawner.h"
#include "drive/Driver.h"
#include "drive/Observation.h"
#include "drive/Stopwatch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace {

using namespace engine;
using drive::Driver;
using drive::Stopwatch;

constexpr const char* kHome = "Home";
constexpr std::pair<const char*, const char*> kModes[] = {
    {"spider", "MiniGame_Zadera"},     {"frog", "MiniGame_FrogJump"}, {"goose", "MiniGame_Goosed"},
    {"tower", "MiniGame_GoosedTower"}, {"deer", "MiniGame_Deer"},     {"monkey", "MiniGame_Monkey"},
    {"fish", "MiniGame_Fish"},
};
/// As shares of the time that the autopilot needs to finish.
constexpr std::pair<const char*, double> kPlaces[] = {{"early", 0.05}, {"middle", 0.45}, {"late", 0.85}};
constexpr double kMeasuredSeconds = 10;
constexpr double kLongestGame = 1800;

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Runs until the scene stands, and reports the frame that built it and its first picture.
void Await(benchmark::State& state, Driver& game, const std::string& scene) {
    constexpr double kPatience = 60;
    Stopwatch frame;
    const auto arrived = [&] {
        state.counters["build_ms"] = std::exchange(frame, {}).Milliseconds();
        return Scenes::Active().name == scene;
    };
    if (!game.WaitUntil(arrived, kPatience)) throw drive::DriveError(scene + " does not come");
    game.Draw();
    state.counters["first_draw_ms"] = frame.Milliseconds();
}

void Enter(benchmark::State& state, Driver& game, const std::string& scene) {
    game.Frame();
    game.Draw();
    game.Display().WarmUp();
    Await(state, game, kHome);
    game.Dismiss();
    if (scene == kHome) return;
    Scenes::Load(scene);
    Await(state, game, scene);
}

double SecondsToFinish(const std::string& scene) {
    Driver game;
    game.Open(scene);
    return game.Autoplay(kLongestGame).seconds;
}

/// Left to itself, a course takes minutes to fill.
void SendInAllBots() {
    const Ref<Game::BotSpawner> spawner = Scenes::FindFirst<Game::BotSpawner>();
    for (int i = 0; spawner && i < Game::FactoryFablerun::AmountBotInGame(); ++i) spawner->SpamBotAi();
}

void Place(benchmark::State& state, const std::string& scene, double share, bool windowed) try {
    const double lead = share > 0 ? share * SecondsToFinish(scene) : 0;
    Driver game({.windowed = windowed});
    Enter(state, game, scene);
    SendInAllBots();
    if (lead > 0) game.Autoplay(lead);
    for ([[maybe_unused]] const auto iteration : state) {
        const drive::BenchResult result = game.Bench(kMeasuredSeconds);
        state.SetIterationTime(result.frameMs / 1000);
        const auto share = [&](double ms) { return result.frameMs > 0 ? ms / result.frameMs : 0; };
        state.counters.insert({{"sim_ms", result.simMs},
                               {"sim_share", share(result.simMs)},
                               {"rig_ms", result.rigMs},
                               {"rig_p99_ms", result.rigP99Ms},
                               {"rig_share", share(result.rigMs)},
                               {"pose_ms", result.poseMs},
                               {"probe_ms", result.probeMs},
                               {"probe_share", share(result.probeMs)},
                               {"p99_ms", result.frameP99Ms},
                               {"worst_ms", result.frameWorstMs},
                               {"triangles", result.triangles},
                               {"draws", result.drawCalls},
                               {"bots", static_cast<double>(drive::CountBots())},
                               {"resident_mb", ResidentMegabytes()}});
    }
} catch (const std::runtime_error& error) {
    // A scene that does not come, or no display for a window.
    state.SkipWithError(error.what());
}

/// From the app's start, through opening the window, to the first picture.
void FirstSplashFrame(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const Stopwatch watch;
        Driver game;
        game.Frame();
        game.Draw();
        state.SetIterationTime(watch.Milliseconds() / 1000);
    }
}

/// Goes from home to each mode in turn and back, drawing. The first round fills the caches; then memory should stay.
void SceneChanges(benchmark::State& state) try {
    constexpr size_t kChanges = 100;
    constexpr double kStay = 0.25;
    Driver game;
    const auto visit = [&](size_t turn) {
        for (const char* scene : {kModes[turn % std::size(kModes)].second, kHome}) {
            game.Open(scene);
            game.Bench(kStay);
        }
    };
    for (size_t turn = 0; turn < std::size(kModes); ++turn) visit(turn);
    state.counters["before_mb"] = ResidentMegabytes();
    for ([[maybe_unused]] const auto iteration : state) {
        const Stopwatch watch;
        for (size_t turn = 0; turn < kChanges / 2; ++turn) visit(turn);
        state.SetIterationTime(watch.Milliseconds() / 1000);
    }
    state.counters["after_mb"] = ResidentMegabytes();
} catch (const drive::DriveError& error) {
    state.SkipWithError(error.what());
}

bool RegisterRows() {
    const auto add = [](const std::string& name, auto... functionAndArguments) {
        benchmark::RegisterBenchmark(("Mode/" + name).c_str(), functionAndArguments...)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("first_splash_frame", FirstSplashFrame);
    add("home", Place, kHome, 0.0, false);
    for (const auto& [mode, scene] : kModes) {
        for (const auto& [place, share] : kPlaces) add(fmt::format("{}/{}", mode, place), Place, scene, share, false);
    }
    // Where the middle rows stand, so that each window's frame compares with the same frame drawn in memory.
    const auto& [middle, share] = kPlaces[1];
    for (const auto& [mode, scene] : kModes) add(fmt::format("{}/{}/window", mode, middle), Place, scene, share, true);
    add("100_scene_changes", SceneChanges);
    return true;
}

const bool kRegistered = RegisterRows();

}  // namespace
