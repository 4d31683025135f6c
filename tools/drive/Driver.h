#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/Options.h"
#include "drive/CameraProbe.h"
#include "drive/Hands.h"
#include "drive/Usher.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
class Renderer;
}

namespace drive {

/// A command that cannot be carried out: a widget that is not there, a scene that does not come.
struct DriveError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct DriverSettings {
    /// Without a data folder, a fresh temporary one is used.
    app::Options game;
    int fps = 60;
    uint64_t seed = 1;
    /// Draws into a real window on the display and shows every frame drawn, as the game does; otherwise in memory.
    bool windowed = false;
    /// Runs after the content is registered and before the first scene loads: where a test replaces a resource.
    std::function<void()> prepare;
};

struct PlayResult {
    bool finished = false;
    double seconds = 0;
    int deaths = 0;
    /// Runs of frames in which the camera showed something wrong; `Driver::CameraFaults` says what.
    int cameraFaults = 0;
};

/// Medians, but for the 99th percentile and the worst.
struct BenchResult {
    double simMs = 0;
    double frameMs = 0;
    double frameP99Ms = 0;
    int drawCalls = 0;
    int triangles = 0;
    double frameWorstMs = 0;
    /// Of the simulation, the camera rig's phase: placing the camera and clearing its view. Its mean, so that the
    /// frames in which it searches further count as often as they come, and its 99th percentile.
    double rigMs = 0;
    double rigP99Ms = 0;
    /// The mean of the posing of the models in view, which the rig asks for before it clears the view, and which the
    /// draw would do otherwise.
    double poseMs = 0;
    /// The driver's look through the camera after each frame, which is not part of the frame: the mean, so that the
    /// frames in which it takes a picture count as often as they come.
    double probeMs = 0;
};

/// Runs the game on a simulated clock as fast as it can, drawing only when asked, and plays it through the same
/// pointer and key events as a player. Whatever cannot be done throws a `DriveError`.
class Driver {
public:
    explicit Driver(DriverSettings settings = {});
    ~Driver();

    /// Quits and starts again; only the data folder and the clock carry over.
    void Restart();
    void Quit();

    /// Steps the game by one frame, and looks through its camera.
    void Frame();
    /// Lets real time pass.
    void Wait(double seconds);
    /// False when the condition did not come to hold in that much real time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Goes there as a player would; a scene that home does not list is loaded directly.
    void Open(const std::string& scene);
    /// Waits out and closes whatever adverts and popups are in the way.
    void Dismiss();

    void Stick(Vec2 direction);
    void Click(const std::string& widget);
    void Press(const std::string& widget);
    void Release(const std::string& widget);
    void Tap(Vec2 screenPoint);
    void Drag(Vec2 pixels);

    /// The autopilot plays on from wherever the player is: to the mode's end, until `stop` holds, or for that long.
    PlayResult Autoplay(double seconds, const std::function<bool()>& stop = {});
    /// Seeded random touches, keys and pauses, for that long or until `stop` holds. No finger lands on the widget
    /// named `spared`.
    void Mash(double seconds, const std::function<bool()>& stop = {}, const std::string& spared = {});
    /// Draws every frame while the autopilot plays, or just watches where there is nothing to play.
    BenchResult Bench(double seconds);
    /// Draws the present frame to its last pixel, and shows it when windowed.
    void Draw();
    /// Opens the window when first asked.
    Renderer& Display();
    void Shot(const std::filesystem::path& file);
    /// One line of JSON. What it says of the player's being seen comes of a picture of the frame.
    [[nodiscard]] std::string State();

    [[nodiscard]] std::vector<std::string> Errors() const { return log.Lines(Log::Level::Error); }
    /// What the camera showed wrong in the frames that the driver stepped, each with the scene and the time, the first
    /// of a run of frames only.
    [[nodiscard]] const std::vector<std::string>& CameraFaults() const { return _cameraFaults; }
    /// The camera probe's last picture of the player.
    [[nodiscard]] const std::optional<Sighting>& LastSighting() const { return _cameraProbe.LastSighting(); }
    /// How the camera has moved since the scene opened, in the frames that the rig placed it.
    [[nodiscard]] const SteadinessTally& CameraSteadiness() const { return _cameraProbe.Steadiness(); }

    DriverSettings settings;
    /// Runs after every frame that the driver steps, once the camera has been looked through: where a test watches.
    std::function<void()> afterFrame;
    Log::Capture log;
    SimulatedClock clock;

private:
    void AwaitScene(const std::string& scene);
    void GoHome();
    void StepHomewards();
    void PickOnHome(const SceneObject& button);
    /// Swipes the row of home's items that far, and waits for it to come to rest.
    void SwipeRow(Vec2 pixels);
    PlayResult Play(double seconds, const std::function<bool()>& stop, const std::function<void()>& frame);
    void Step();
    void ProbeCamera();
    /// Closes a run of faulty frames.
    void EndCameraFault();

    /// Made only when no data folder is given.
    std::optional<TemporaryFolder> _ownDataFolder;
    std::optional<Files::FolderLock> _dataFolder;
    std::optional<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::optional<App> _app;
    Hands _hands;
    Usher _usher;
    Vec2 _stick;
    RandomGenerator _mashRandom;
    CameraProbe _cameraProbe;
    /// While benching, how long each look through the camera took.
    std::vector<double>* _probeTimes = nullptr;
    std::vector<std::string> _cameraFaults;
    int _faultyFrames = 0;
    /// The scene that the probe looks at, and what it found before that scene opened.
    std::optional<std::string> _probedScene;
    size_t _faultsBeforeScene = 0;
};

}  // namespace drive
