#include <cstdio>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/Boot.h"
#include "app/Options.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;

void Play(app::Options options) {
    // Nothing may touch the data folder before it is held, nor after it is let go.
    const Files::FolderLock dataFolder = app::HoldDataFolder(options.settings);
    // Declared before the rest so that it goes after it: the window's context must outlast whatever draws into it.
    std::optional<Window> window;
    SystemClock clock;
    App game(options.settings, clock);
    app::Boot(options.scene);
    window.emplace(options.window);
    Renderer renderer;
    const AudioOutput sound;

    bool warm = false;
    for (window->Poll(); !game.quitRequested; window->Poll()) {
        if (!window->IsMinimized()) {
            game.Frame();
            renderer.Draw();
            window->Present();
            // Only now, so that there is something to look at meanwhile.
            if (!std::exchange(warm, true)) renderer.WarmUp();
        }
        window->WaitForNextFrame();
    }
}

}  // namespace

int main(int argc, char** argv) try {
    app::Options options;
    CLI::App parser("Fablerun: seven mini-games of running, jumping and eating.");
    options.AddTo(parser);
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    if (const std::optional<int> status = app::Parse(parser, argc, argv)) return *status;
    Play(std::move(options));
    return 0;
} catch (const app::DataFolderRefused& error) {
    // It names the data folder, which is the user's text.
    const std::string line = Log::OneLine(error.what());
    std::fprintf(stderr, "fablerun: %s\n", line.c_str());
    ShowErrorBox("Fablerun", line);
    return 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "fablerun: %s\n", Log::OneLine(error.what()).c_str());
    return 1;
}
