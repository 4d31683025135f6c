#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {

struct WindowSettings {
    std::string title = "Fablerun";
    Vec2Int size{1280, 720};
    bool fullscreen = false;
    /// Draws into memory and needs no display: for the test driver, tests and benchmarks.
    bool offscreen = false;
};

/// A window whose OpenGL ES 3 context is current for as long as it exists. Its own surface has a depth buffer and no
/// multisampling. It may outlive an app. At most one exists at a time.
class Window {
public:
    /// Throws, with one line for the user, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Tells the running app what has happened: input, the screen's size, pause, focus and the wish to quit, which
    /// SIGTERM and SIGINT also express.
    void Poll();
    /// Shows what was drawn.
    void Present();
    /// Sleeps out the rest of the frame under the running app's frame-rate cap.
    void WaitForNextFrame();
    [[nodiscard]] bool IsMinimized() const;

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

/// Shows a message in a box of its own and waits until the user has read it; where there is no display, nothing.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
