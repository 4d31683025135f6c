/*
 * Runs the game's window on SDL: opens it with its graphics context, turns SDL's events into input
 * posts and app notifications, and paces the frames. Poll drains the event queue through Native's
 * two Handle overloads. Mouse and finger events meet in PostPointer, which scales them by the size
 * that MeasureScreen last stored in Screen. The constructor touches no app; Poll, Present and
 * WaitForNextFrame ask for the current one at each call.
 */
#include "engine/platform/Window.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/LeakChecking.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Kind = PointerInput::Kind;

// Scancodes name places on the keyboard, not letters, so W, A, S and D stay together on any
// layout. PostKey drops keys that are not listed.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},          {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},          {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E},          {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_K, Key::K},          {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_UP, Key::Up},        {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},  {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
};

// Call this straight after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL's video system, for as long as this exists.
struct Video {
    explicit Video(bool offscreen) {
        // Left to itself, SDL falls back to its offscreen driver, and the game would run where nobody sees it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "x11,wayland",
                                offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
        // SDL's handlers turn SIGINT and SIGTERM into SDL_QUIT. Offscreen, SDL installs none.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // Otherwise SDL would also report each touch as a mouse event, and it would be posted
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // Lets the click that focuses the window reach the game too.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Comes after the hints, because SDL chooses its video driver here.
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// Repeats from a held key are dropped, so one press posts one KeyInput. Typed text comes
// separately, as SDL_TEXTINPUT.
void PostKey(const SDL_KeyboardEvent& event) {
    const auto* known = std::ranges::find(kKeys, event.keysym.scancode, &std::pair<SDL_Scancode, Key>::first);
    if (known != std::end(kKeys) && event.repeat == 0) Input::Post(KeyInput{known->second, event.state == SDL_PRESSED});
}

/// `share` runs from 0 to 1 across the window, from its top left.
void PostPointer(Kind kind, int id, Vec2 share) {
    // Turns y over, as Screen counts from the bottom: on 1280 by 720, a share of (0.25, 0.25)
    // becomes (320, 540).
    Input::Post(PointerInput{kind, id, Vec2(share.x, 1 - share.y) * Screen::Current().Size()});
}

void PostFinger(Kind kind, const SDL_TouchFingerEvent& event) {
    // Fingers on a trackpad are placed on the pad and not on the screen, so they are ignored and
    // do not set hasTouch.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    constexpr SDL_FingerID kIdRange = 0xFFFF;
    Screen::Current().hasTouch = true;
    // SDL's finger ids have 64 bits. The low 16 always fit an int and are never negative: 65537
    // becomes 1.
    PostPointer(kind, static_cast<int>(event.fingerId & kIdRange), {event.x, event.y});
}

}  // namespace

struct Window::Native {
    explicit Native(bool offscreen) : video(offscreen), offscreen(offscreen) {}

    void MeasureScreen() const {
        Screen& screen = Screen::Current();
        SDL_GL_GetDrawableSize(window.get(), &screen.width, &screen.height);
        if (offscreen) return;
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), nullptr, &screen.reportedDpi, nullptr);
    }

    // SDL gives the mouse in window units, which may be larger than pixels, so this divides by the
    // window's size and not the drawable's. In a window 640 wide with 1280 pixels, x = 320 gives
    // 0.5 and then pixel 640. The lower limit of 1 avoids dividing by zero.
    void PostMouse(Kind kind, int x, int y) const {
        Vec2Int size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        PostPointer(kind, Touch::kMouse, Vec2(x, y) / Vec2(glm::max(size, 1)));
    }

    // Notifies only on a change, so maximizing a window that was not minimized does not resume the
    // app again.
    void SetMinimized(bool now) {
        if (std::exchange(minimized, now) != now) App::Current().NotifyPause(now);
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimized(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimized(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return App::Current().NotifyFocus(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return App::Current().NotifyFocus(false);
            // Covers resizing and moving to another display; measuring again after unrelated
            // events does no harm.
            default: return MeasureScreen();
        }
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: App::Current().quitRequested = true; return;
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return PostKey(event.key);
            case SDL_TEXTINPUT: return Input::Post(TextInput{event.text.text});
            // Joins both directions in one number: a notch to the right counts as -1, like a notch
            // down.
            case SDL_MOUSEWHEEL: return Input::Post(WheelInput{event.wheel.preciseY - event.wheel.preciseX});
            case SDL_MOUSEMOTION: return PostMouse(Kind::Move, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return PostMouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x,
                                 event.button.y);
            case SDL_FINGERDOWN: return PostFinger(Kind::Down, event.tfinger);
            case SDL_FINGERMOTION: return PostFinger(Kind::Move, event.tfinger);
            case SDL_FINGERUP: return PostFinger(Kind::Up, event.tfinger);
            default: return;
        }
    }

    // Members are destroyed in reverse order: the context, the window, then SDL itself. Keep this
    // one first.
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    Ref<App> attachedTo;
    SteadyClock::time_point frameDue = SteadyClock::now();
    // -1 means not set yet, so the first Present passes on any count from 0 up.
    int swapInterval = -1;
    bool offscreen;
    bool minimized = false;
};

// Native starts SDL's video before the attributes are set, and they must be set before the window
// and context that they shape.
Window::Window(const WindowSettings& settings) : _native(std::make_unique<Native>(settings.offscreen)) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the world is drawn off screen

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _native->window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           settings.size.x, settings.size.y, flags));
    if (!_native->window) Fail("Cannot open a window for OpenGL ES 3");
    _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
    if (!_native->context) Fail("The graphics driver does not offer OpenGL ES 3");
    // Only now, with a context made, is the driver among the loaded libraries that this searches.
    KeepGraphicsDriverLoaded();
}

// Defined here because the unique_ptr needs the complete Native to delete it.
Window::~Window() = default;

void Window::Poll() {
    // Also runs again once the reference is empty, as the window may outlive an app. Measuring
    // comes before the events, whose pointer positions depend on the size.
    if (!_native->attachedTo) {
        _native->attachedTo = App::Current();
        _native->MeasureScreen();
        if (!_native->offscreen) {
            // Offscreen the opener is left alone. The lambda captures nothing, so it does not
            // depend on this window's lifetime.
            Device::Current().linkOpener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
        }
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) _native->Handle(event);
}

void Window::Present() {
    const int wanted = App::Current().vSyncCount;
    if (std::exchange(_native->swapInterval, wanted) != wanted) SDL_GL_SetSwapInterval(wanted);
    SDL_GL_SwapWindow(_native->window.get());
}

// Counts from the last due time, so small oversleeps do not add up. At 50 frames a second with the
// last due at 100 ms, the next is due at 120. If it is already 150, it becomes 150 without a wait,
// and the one after is due at 170.
void Window::WaitForNextFrame() {
    const int rate = App::Current().targetFrameRate;
    if (rate <= 0) return;
    // A late frame is not made up for by hurrying the next.
    _native->frameDue =
        std::max(_native->frameDue + SteadyClock::duration(std::chrono::seconds(1)) / rate, SteadyClock::now());
    std::this_thread::sleep_until(_native->frameDue);
}

bool Window::IsMinimized() const {
    return _native->minimized;
}

// SDL allows this call even before SDL_Init, so it can also report that the window failed to open.
void ShowErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine
