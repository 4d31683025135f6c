/*
 * Runs the game inside this process on a clock of fixed steps, presses its controls as a player
 * would, and judges the camera as it goes. An action hands its input to `_hands` and then calls
 * Frame, which steps the app, poses the bodies, probes the camera and calls `afterFrame`. Play
 * repeats such frames under a pilot, and Bench lends Play a timed frame of its own. Restart builds
 * the app anew, while the data folder, the renderer and the list of camera faults live on across
 * it.
 */
#include "drive/Driver.h"

#include <iterator>
#include <numeric>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Boot.h"
#include "drive/Observation.h"
#include "drive/Stopwatch.h"
#include "drive/pilots/Pilot.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/net/ForeignJson.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Query.h"

namespace drive {
namespace {

// Turns a refused press into an error that names what could have been pressed instead, as the
// interface stands after the attempt.
void Require(bool pressed, std::string_view widget) {
    if (pressed) return;
    std::vector<std::string> names;
    for (const ui::Pressable& pressable : ui::Pressables()) names.push_back(pressable.name);
    throw DriveError(fmt::format("{} cannot be pressed now; these can: {}", widget, fmt::join(names, ", ")));
}

template <class T>
T Percentile(std::vector<T> samples, double share) {
    // The samples are a copy, since nth_element reorders them. With 200 samples a share of 0.99
    // gives 0.99 * 199 = 197.01, so index 197 in sorted order; a share of 1 gives the largest. No
    // samples give zero.
    if (samples.empty()) return {};
    const auto nth = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, nth);
    return *nth;
}

double Mean(const std::vector<double>& samples) {
    return samples.empty() ? 0
                           : std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

// Runs `done` when the scope is left, by an exception too. Bench relies on it, as Play may throw.
template <class Done>
struct AtExit {
    Done done;
    ~AtExit() { done(); }
};

using Json = nlohmann::ordered_json;

/// Walks the stored preferences as the entries of a JSON object, each made as it is read. A forward iterator, so that
/// the object made from a range of them counts them first and allocates once.
class PrefEntries {
public:
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = Json::object_t::value_type;
    using pointer = void;
    using reference = value_type;

    PrefEntries() = default;
    static PrefEntries Begin() { return PrefEntries(Prefs::All().begin()); }
    static PrefEntries End() { return PrefEntries(Prefs::All().end()); }

    // Builds the entry afresh on every call, from whichever type the preference holds. No stored
    // entry exists to refer to, which is why `reference` is a plain value.
    value_type operator*() const {
        return {_at->first, std::visit([](const auto& v) { return Json(v); }, _at->second)};
    }
    PrefEntries& operator++() {
        ++_at;
        return *this;
    }
    PrefEntries operator++(int) {
        PrefEntries before = *this;
        ++_at;
        return before;
    }
    bool operator==(const PrefEntries& other) const = default;

private:
    explicit PrefEntries(Prefs::Values::const_iterator at) : _at(at) {}

    Prefs::Values::const_iterator _at;
};

}  // namespace

Driver::Driver(DriverSettings driverSettings) : settings(std::move(driverSettings)), _mashRandom(settings.seed) {
    AppSettings& game = settings.game.settings;
    // The folder must be settled before HoldDataFolder takes the settings, and both come before
    // Restart, which starts the app from them.
    if (game.dataDir.empty()) game.dataDir = _ownDataFolder.emplace().path;
    _dataFolder.emplace(app::HoldDataFolder(game));
    game.seed = settings.seed;
    Restart();
}

Driver::~Driver() = default;

// Also the first step of Restart, so it must work with no app yet. An open camera fault is closed
// first, lest its count of frames run on into the next app. Forgetting the probed scene gives the
// next app a new probe even in a scene of the same name.
void Driver::Quit() {
    EndCameraFault();
    _app.reset();
    _probedScene.reset();
    _hands = {};
    _usher = {};
    _stick = {};
}

void Driver::Restart() {
    Quit();
    _app.emplace(settings.game.settings, clock);
    // Before the interface, which the game boots, routes the frame's touches.
    App::Current().On(Phase::Input).Add(App::Current(), [this] { _cameraProbe.NoteFingers(); });
    // Set before Boot, so that whatever it builds already finds the driver's picture size and a
    // device that counts as online.
    Screen::Current().width = settings.game.window.size.x;
    Screen::Current().height = settings.game.window.size.y;
    Device::Current().forcedOnline = true;
    app::Boot(settings.game.scene);
    if (settings.prepare) settings.prepare();
}

// The probe comes after posing, since it judges the bodies where they stand, and `afterFrame`
// comes last, so that it finds this frame's camera fault already recorded.
void Driver::Frame() {
    Step();
    // As drawing the frame would, so that the probe and the next frame see the bodies as a player does, drawn or not.
    PoseWhatTheCameraSees();
    ProbeCamera();
    if (afterFrame) afterFrame();
}

// A held stick is sent again each frame, and here a refusal is ignored, unlike in Stick. The clock
// moves by 1 / fps however long the frame really takes: at 50 fps, by 20 ms.
void Driver::Step() {
    if (_stick != Vec2()) _hands.Stick(_stick);
    clock.Advance(1.0 / settings.fps);
    _app->Frame();
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

// The condition is tested before each frame and once more after the last. Half a second at 60 fps
// allows 30 frames and 31 tests; a condition that already holds costs no frame.
bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (long left = std::lround(seconds * settings.fps); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::Stick(Vec2 direction) {
    // Anything longer than 1 is shortened to 1, so (3, 4) becomes (0.6, 0.8). The direction then
    // stays held through later frames, until another call, Play or Quit changes it.
    _stick = ClampLength(direction, 1);
    Require(_hands.Stick(_stick), "the joystick");
    Frame();
}

void Driver::Click(const std::string& widget) {
    Press(widget);
    Release(widget);
}

void Driver::Press(const std::string& widget) {
    Require(_hands.Press(widget), widget);
    Frame();
}

void Driver::Release(const std::string& widget) {
    _hands.Release(widget);
    Frame();
}

// Aims at a point rather than a widget, so nothing is required to be there and no DriveError is
// thrown here.
void Driver::Tap(Vec2 screenPoint) {
    _hands.Tap(screenPoint);
    Frame();
    Frame();
}

// Spreads the way evenly over eight frames, so that 80 pixels go as 10 a frame. With the press and
// the release it takes ten frames in all.
void Driver::Drag(Vec2 pixels) {
    constexpr int kFrames = 8;
    Press(kLookArea);
    for (int i = 0; i < kFrames; ++i) {
        _hands.Drag(kLookArea, pixels / static_cast<float>(kFrames));
        Frame();
    }
    Release(kLookArea);
}

PlayResult Driver::Autoplay(double seconds, const std::function<bool()>& stop) {
    return Play(seconds, stop, [this] { Frame(); });
}

// `frame` must advance the game, or the loop's time stands still. Play ends when the pilot has
// finished, the seconds are up or `stop` says so, and throws if the scene has no pilot or changes
// on the way.
PlayResult Driver::Play(double seconds, const std::function<bool()>& stop, const std::function<void()>& frame) {
    if (Time::FrameCount() == 0) Frame();
    const std::string scene = Scenes::Active().name;
    const std::unique_ptr<Pilot> pilot = MakePilot(_hands);
    if (!pilot) throw DriveError(fmt::format("there is nothing to play in the scene \"{}\"", scene));

    // A stick held from before would be sent again by Step, over the pilot's own steering.
    _stick = {};
    const double start = Time::RealNow();
    PlayResult result;
    const size_t faultsBefore = _cameraFaults.size();
    for (bool wasAlive = true; !result.finished && result.seconds < seconds && !(stop && stop());) {
        // The usher goes first: in a frame where it has something to attend to, the pilot is
        // interrupted instead of steering.
        _usher.Attend(_hands) ? pilot->Interrupt() : pilot->Steer();
        frame();
        if (Scenes::Active().name != scene) throw DriveError("the autopilot has left " + scene);
        const bool alive = ObservePlayer().value_or(PlayerObservation{}).alive;
        // Counts only the change from alive to dead: alive, dead, dead, alive, dead makes two
        // deaths. A player already dead after the first frame counts as one.
        if (std::exchange(wasAlive, alive) && !alive) ++result.deaths;
        result.seconds = Time::RealNow() - start;
        result.finished = pilot->Finished();
    }
    // A fault still open gets its length now. One that was already open when Play began is not in
    // the difference below, as its entry was there before.
    EndCameraFault();
    result.cameraFaults = static_cast<int>(_cameraFaults.size() - faultsBefore);
    _hands.ReleaseAll();
    return result;
}

void Driver::ProbeCamera() {
    const std::string& scene = Scenes::Active().name;
    // A new scene gets a fresh probe, so that its first frame is not judged against the last
    // scene's. The mark set here lets State count this scene's faults alone.
    if (scene != _probedScene) {
        EndCameraFault();
        _probedScene = scene;
        _cameraProbe = {};
        _faultsBeforeScene = _cameraFaults.size();
    }
    const Stopwatch watch;
    const std::optional<std::string> fault = _cameraProbe.Look(Display());
    if (_probeTimes) _probeTimes->push_back(watch.Milliseconds());
    // A run of faulty frames makes one entry, worded by its first frame; the later ones only add
    // to the count. Five in a row end as one entry with ", for 5 frames".
    if (fault && _faultyFrames++ == 0) {
        _cameraFaults.push_back(fmt::format("{} at {:.2f} s: {}", scene, Time::RealNow(), *fault));
    }
    if (!fault) EndCameraFault();
}

void Driver::EndCameraFault() {
    if (_faultyFrames == 0) return;
    // The last entry is the open fault, because ProbeCamera adds one just when the count leaves
    // zero. Setting the count back to zero makes a second call harmless.
    _cameraFaults.back() += fmt::format(", for {} frames", std::exchange(_faultyFrames, 0));
    Log::Warning("camera: {}", _cameraFaults.back());
}

// Made on first use and kept across Restart, the window ahead of the renderer.
Renderer& Driver::Display() {
    if (!_renderer) {
        _window.emplace(WindowSettings{.size = settings.game.window.size, .offscreen = !settings.windowed});
        _renderer = std::make_unique<Renderer>();
    }
    return *_renderer;
}

void Driver::Draw() {
    Display().Draw();
    if (settings.windowed) {
        _window->Poll();
        _window->Present();
    } else {
        Display().Finish();
    }
}

BenchResult Driver::Bench(double seconds) {
    // The game does this behind its splash screen, and uploads a scene behind a fade.
    Display().WarmUp();
    // One picture drawn before timing starts, so that what only the first draw costs stays out of
    // the samples.
    Draw();

    std::vector<double> simulated, whole, rig, posed;
    std::vector<int> drawCalls, triangles;
    // One stopwatch spans both parts: a step of 4 ms and a draw of 3 ms are noted as 4 simulated
    // and 7 whole. `afterFrame` is not called here.
    const auto measure = [&] {
        // The probe is the driver's, not the game's, and is left out.
        const Stopwatch watch;
        Step();
        simulated.push_back(watch.Milliseconds());
        rig.push_back(App::Current().SecondsIn(Phase::CameraRig) * 1000);
        posed.push_back(App::Current().SecondsIn(Phase::Pose) * 1000);
        Draw();
        whole.push_back(watch.Milliseconds());
        ProbeCamera();
        drawCalls.push_back(Display().Stats().drawCalls);
        triangles.push_back(Display().Stats().triangles);
    };
    // Run before `_probeTimes` is set, so that this frame's probe is not among the samples.
    if (Time::FrameCount() == 0) Frame();
    std::vector<double> probed;
    _probeTimes = &probed;
    // `probed` is a local, so the pointer to it must be cleared even when Play throws, or later
    // probes would write to a dead vector.
    const AtExit stopTiming{[this] { _probeTimes = nullptr; }};
    // This pilot is made only to learn whether the scene has one; Play makes its own. Without one,
    // a fixed number of frames is measured: 10 seconds at 60 fps are 600.
    if (MakePilot(_hands)) {
        Play(seconds, {}, measure);
    } else {
        for (long left = std::lround(seconds * settings.fps); left > 0; --left) measure();
    }
    return {.simMs = Percentile(simulated, 0.5),
            .frameMs = Percentile(whole, 0.5),
            .frameP99Ms = Percentile(whole, 0.99),
            .drawCalls = Percentile(drawCalls, 0.5),
            .triangles = Percentile(triangles, 0.5),
            .frameWorstMs = Percentile(whole, 1),
            .rigMs = Mean(rig),
            .rigP99Ms = Percentile(rig, 0.99),
            .poseMs = Mean(posed),
            .probeMs = Mean(probed)};
}

void Driver::Shot(const std::filesystem::path& file) {
    Display().SavePng(file);
}

// Describes the present moment without advancing a frame, though it takes a new picture to tell
// how much of the body is seen. With no player or no main camera, that entry is null.
std::string Driver::State() {
    const auto triple = [](Vec3 v) { return Json::array({v.x, v.y, v.z}); };
    Json player;
    if (const auto seen = ObservePlayer()) {
        const Ref<SceneObject> body = PlayerBody();
        player = {{"position", triple(seen->position)},
                  {"alive", seen->alive},
                  {"movement", seen->movement},
                  {"seen", body && body->IsActive() ? Sight(Display(), *body).seen : 0}};
    }
    Json camera;
    if (const Ref<Camera> main = Camera::Main()) {
        const Transform& eye = main->transform;
        camera = {{"eye", triple(eye.Position())},
                  {"forward", triple(eye.Forward())},
                  {"up", triple(eye.Up())},
                  {"fov", main->fieldOfView},
                  {"near", main->nearClip}};
    }
    Json buttons = Json::array();
    for (const ui::Pressable& pressable : ui::Pressables()) buttons.push_back(pressable.name);
    // The keys are unique already, so the ordered object is made from a range of them, which it takes as they come;
    // adding them one by one would search what it holds for each and make the whole quadratic.
    const Json prefs = Json::object_t(PrefEntries::Begin(), PrefEntries::End());

    const Json state = {{"scene", Scenes::Active().name},
                        {"time", Time::RealNow()},
                        {"player", player},
                        {"camera", camera},
                        {"checkpoints", CountCheckpoints()},
                        {"bots", CountBots()},
                        {"objects", Scenes::ObjectCount()},
                        {"buttons", buttons},
                        {"labels", ui::VisibleTexts()},
                        {"prefs", prefs},
                        {"errors", Errors().size()},
                        {"camera_faults", _cameraFaults.size() - _faultsBeforeScene}};
    return ForeignJson::Write(state);
}

}  // namespace drive
