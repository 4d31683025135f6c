/*
 * Turns the command line into driver settings and runs a script, from a file or standard input,
 * through one driver. The exit status is the parser's if it ends the run early, otherwise the
 * script's, or 2 after an exception.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) try {
    drive::DriverSettings settings;
    std::string script;
    CLI::App parser("Plays Fablerun from a script, on a simulated clock. docs/driver.md lists the commands.");
    settings.game.AddTo(parser);
    parser.add_option("--seed", settings.seed, "The same seed and script give the same run");
    parser.add_option("--fps", settings.fps, "Frames to a simulated second")->check(CLI::Range(1, 1000));
    parser.add_flag("--window", settings.windowed, "Show every frame drawn in a real window, as the game does");
    parser.add_option("script", script, "One command to a line; without it, standard input")->check(CLI::ExistingFile);
    if (const std::optional<int> status = app::Parse(parser, argc, argv)) return *status;

    drive::Driver driver(settings);
    // Without a script the path is empty, this stream does not open, and `std::cin` is read
    // instead.
    std::ifstream file(script);
    return drive::RunScript(driver, script.empty() ? std::cin : file, std::cout, std::cerr);
} catch (const std::exception& error) {
    std::cerr << "fablerun-drive: " << engine::Log::OneLine(error.what()) << '\n';
    return 2;
}
