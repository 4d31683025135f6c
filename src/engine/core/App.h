#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Global.h"

namespace engine {

class DataFolder;

/// The points of a frame, in order, at which the engine's facilities do their work.
enum class Phase {
    Input,        ///< pointer and key events reach the widgets; pending starts follow
    Physics,      ///< once per physics step, after the components' `OnFixedUpdate`
    Interpolate,  ///< after the last step; the components' `OnUpdate` follow
    Services,     ///< replies from the network and other outside services
    Tasks,
    Tweens,
    Animation,  ///< poses and particles; the components' `OnLateUpdate` follow
    LateTweens,
    CameraRig,  ///< destruction follows
    /// Not a step of the frame: the posing of the models that the main camera sees, wherever it is asked for within
    /// one, timed apart from the phase that asks (`App::Timed`), as the camera rig does before it clears the view.
    Pose,
    Sweep,    ///< destroyed objects' handles are dead, their memory is not yet freed
    Present,  ///< the frame is final: layout and sound catch up with it
    Count
};

struct AppSettings {
    /// Where progress is kept. Empty: the user's XDG data folder.
    std::filesystem::path dataDir;
    /// Empty: found beside the program, or in its installation.
    std::filesystem::path assetsDir;
    /// Empty: different in every run.
    std::optional<uint64_t> seed;
    /// False for a copy of the game that could not make its data folder, and so does not hold it: it keeps nothing
    /// there, even once the folder can be made, since another copy may hold it by then.
    bool holdsDataDir = true;
    /// The held data folder's descriptor, from its lock. −1: the folder is opened when first needed.
    int dataFolderDescriptor = -1;
};

/// One run of the game: owns all its state and steps its frames. At most one exists at a time.
class App final : public Object {
public:
    App(const AppSettings& settings, Clock& clock);
    /// Sends the quit notice, then destroys the scene and every `Global`.
    ~App() override;

    /// Throws when no app is running.
    static App& Current();
    static std::string_view Version();
    /// The data folder of an app with these settings.
    static std::filesystem::path DataDirOf(const AppSettings& settings);
    static constexpr std::string_view kIdentifier = "com.zorvik.fablerun";

    /// Simulates one frame, as long as the clock has moved since the last. Draws nothing.
    void Frame();
    /// Where a facility subscribes its share of every frame.
    Event<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }
    /// The real time, in seconds, that a phase took in the last frame, all its physics steps together, but for what
    /// was timed apart within it: what a benchmark reads for a facility's share of the frame. It is never game time.
    [[nodiscard]] double SecondsIn(Phase phase) const { return _secondsIn[static_cast<size_t>(phase)]; }
    /// Does `work` and counts its time to `phase`, not to the phase that it is done within.
    void Timed(Phase phase, const std::function<void()>& work);

    /// The platform's notices; each reaches the components and then the matching event. Game time stands still from a
    /// pause to the resumption.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    Clock& clock;
    const std::filesystem::path dataDir;
    /// Nothing is made, written or removed in `dataDir` otherwise (`Files::CheckHeld`).
    const bool holdsDataDir;
    /// The one way to the files in `dataDir`.
    const std::unique_ptr<DataFolder> dataFolder;
    const std::filesystem::path assetsDir;

    Event<bool> eventPause;
    Event<bool> eventFocus;
    Event<> eventQuit;

    // Wishes that the window's loop obeys.
    bool quitRequested = false;
    int targetFrameRate = 60;
    int vSyncCount = 1;

private:
    friend class GlobalStore;

    void Run(Phase phase);

    std::array<Event<>, static_cast<size_t>(Phase::Count)> _phases;
    std::array<double, static_cast<size_t>(Phase::Count)> _secondsIn{};
    /// The time taken by what was timed within the work being timed now.
    double _timedWithin = 0;
    SystemClock _stopwatch;
    GlobalStore _globals;
    double _lastFrameAt;
};

}  // namespace engine
