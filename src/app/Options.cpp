/*
 * Declares the shared command-line options and runs the parser, turning its exceptions into an
 * exit status.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"

namespace app {
namespace {

engine::Vec2Int ParseSize(const std::string& text) {
    constexpr int kLargest = 8192;
    std::istringstream stream(text);
    engine::Vec2Int size;
    char separator = 0;
    stream >> size.x >> separator >> size.y;
    // Reading to the end refuses trailing text, as in "1280x720p", and the clamp refuses sides
    // outside 1 to 8192: "0x720" would become 1x720, which differs from what was read.
    if (stream.fail() || !stream.eof() || separator != 'x' || size != glm::clamp(size, 1, kLargest)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
    }
    return size;
}

}  // namespace

// The callbacks keep `this` and write through it during the parse, so the options must stay where
// they are until `Parse` has returned.
void Options::AddTo(CLI::App& parser) {
    const auto add = [&parser](const char* name, const char* type, const char* help,
                               const std::function<void(const std::string&)>& take) {
        parser.add_option_function<std::string>(name, take, help)->type_name(type);
    };
    parser.set_version_flag("--version", "Fablerun " + std::string(engine::App::Version()));
    add("--data-dir", "DIR", "Where progress and settings are kept",
        [this](const auto& dir) { settings.dataDir = dir; });
    add("--assets", "DIR", "Where the game's assets are", [this](const auto& dir) { settings.assetsDir = dir; });
    add("--size", "WxH", "The picture's size in pixels", [this](const auto& text) { window.size = ParseSize(text); });
    add("--scene", "NAME", "Open this scene directly", [this](const auto& name) { scene = name; });
}

std::optional<int> Parse(CLI::App& parser, int argc, char** argv) {
    constexpr int kUsageError = 2;
    // As the usual message, with what the user gave shown rather than obeyed.
    parser.failure_message([](const CLI::App* app, const CLI::Error& error) {
        // Only the error is put on one line; the help keeps its line breaks.
        return "ERROR: " + engine::Log::OneLine(error.get_name() + ": " + error.what()) + "\n" + app->help();
    });
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // `exit` prints the message and gives 0 for --help and --version. Its various codes for
        // mistakes all become 2.
        return parser.exit(error) == 0 ? 0 : kUsageError;
    }
}

}  // namespace app
