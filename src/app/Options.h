#pragma once

#include <optional>
#include <string>

#include "engine/core/App.h"
#include "engine/platform/Window.h"

namespace CLI {
class App;
}

namespace app {

/// The command-line options that the game and the test driver share.
struct Options {
    void AddTo(CLI::App& parser);

    engine::AppSettings settings;
    engine::WindowSettings window;
    std::string scene;
};

/// Gives the exit status when the program should end here: after --help, --version or a mistake, which is
/// explained with the list of valid options.
std::optional<int> Parse(CLI::App& parser, int argc, char** argv);

}  // namespace app
