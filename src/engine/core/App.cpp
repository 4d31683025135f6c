/*
 * Owns the single running app: startup fixes its folders and seeds the shared random generator,
 * each frame moves the game through its phases in a set order, and shutdown takes everything down
 * again. Global state is reached through the pointer to the running app, so it can be looked up
 * only between construction and the end of destruction. Phase work goes through one timing
 * routine, which fills the per-phase seconds that each frame starts by clearing.
 */
#include "engine/core/App.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Timeline.h"
#include "engine/input/Input.h"
#include "engine/platform/Memory.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

App* running = nullptr;

fs::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "fablerun";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/share/fablerun";
}

// A failed link read gives an empty path, which makes both candidates relative to the working
// directory. A program in /opt/x/bin uses /opt/x/bin/assets if that is a directory, else
// /opt/x/share/fablerun/assets.
fs::path DefaultAssetsDir() {
    std::error_code ignored;
    const fs::path programDir = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = programDir / "assets";
    return fs::is_directory(beside, ignored) ? beside : programDir.parent_path() / "share/fablerun/assets";
}

}  // namespace

App::App(const AppSettings& settings, Clock& clock)
    : clock(clock),
      dataDir(DataDirOf(settings)),
      holdsDataDir(settings.holdsDataDir),
      dataFolder(std::make_unique<DataFolder>(dataDir, holdsDataDir, settings.dataFolderDescriptor)),
      assetsDir(settings.assetsDir.empty() ? DefaultAssetsDir() : settings.assetsDir),
      _lastFrameAt(clock.Monotonic()) {
    if (running != nullptr) throw std::logic_error("an app is already running");
    running = this;
    KeepLargeBlocksApart();
    // The test is for presence, not value, so a seed of 0 is used as given.
    Random::Shared() = RandomGenerator(settings.seed ? *settings.seed : Random::SecureSeed());
}

App::~App() {
    World& world = Global<World>();
    world.NotifyQuit();
    eventQuit.RaiseGuarded();
    world.DestroyEverything();
    Expire();
    _globals.Clear();
    // Cleared last, since `GlobalStore::Current` goes through it and would throw while the globals
    // are still being taken down.
    running = nullptr;
}

App& App::Current() {
    if (running == nullptr) throw std::logic_error("no app is running");
    return *running;
}

GlobalStore& GlobalStore::Current() {
    return App::Current()._globals;
}

fs::path App::DataDirOf(const AppSettings& settings) {
    return settings.dataDir.empty() ? DefaultDataDir() : settings.dataDir;
}

std::string_view App::Version() {
    return FABLERUN_VERSION;
}

void App::Frame() {
    World& world = Global<World>();
    Timeline& time = Global<Timeline>();
    const double frameAt = clock.Monotonic();
    time.Advance(frameAt - std::exchange(_lastFrameAt, frameAt));
    _secondsIn.fill(0);
    _timedWithin = 0;

    Scenes::AdvanceLoads();
    Input::BeginFrame();
    Run(Phase::Input);
    world.StartPending();
    // A short frame may take no step and a long one several, so physics subscribers can't count on
    // one call a frame.
    while (time.TakeStep()) {
        world.FixedUpdate();
        Run(Phase::Physics);
    }
    Run(Phase::Interpolate);
    world.StartPending();
    world.Update();
    for (const Phase phase : {Phase::Services, Phase::Tasks, Phase::Tweens}) Run(phase);
    world.StartPending();
    Run(Phase::Animation);
    world.LateUpdate();
    Run(Phase::LateTweens);
    Run(Phase::CameraRig);
    world.CarryOutDestruction();
    Run(Phase::Present);
}

void App::Run(Phase phase) {
    Timed(phase, [&] { On(phase).RaiseGuarded(); });
}

// Nested work is charged once: if Animation takes 5 ms with 2 ms of Pose inside, Pose gets 2 and
// Animation 3, while the full 5 is passed on to whatever encloses Animation.
void App::Timed(Phase phase, const std::function<void()>& work) {
    const double outside = std::exchange(_timedWithin, 0);
    const double start = _stopwatch.Monotonic();
    work();
    const double took = _stopwatch.Monotonic() - start;
    _secondsIn[static_cast<size_t>(phase)] += took - _timedWithin;
    _timedWithin = outside + took;
}

void App::NotifyPause(bool paused) {
    // As on a phone, where a paused app is not run: nothing moves or runs out until it is resumed.
    Time::Release(this);
    if (paused) Time::Hold(this);
    Global<World>().NotifyPause(paused);
    eventPause.RaiseGuarded(paused);
}

void App::NotifyFocus(bool focused) {
    Global<World>().NotifyFocus(focused);
    eventFocus.RaiseGuarded(focused);
}

}  // namespace engine
