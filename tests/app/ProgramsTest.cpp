#include <csignal>
#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/storage/TemporaryFolder.h"
#include "support/Process.h"

namespace {

using support::Process;
using support::Program;
using testing::HasSubstr;

TEST(Game, ExplainsABadStartAndFails) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "fablerun: There is no display"},
        {{"--scene", "Moon"}, "the scenes are Splash, Home"},
        {{"--sise"}, "--fullscreen"},
        {{"--size", "0x5"}, "WIDTHxHEIGHT"},
        {{"--assets", "/nowhere"}, "assets are not in /nowhere"},
    };
    for (const auto& [options, message] : cases) {
        const engine::TemporaryFolder data;
        std::vector<std::string> command = {
            "env",        "-u",     "DISPLAY", "-u", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=/nowhere", Program("fablerun"),
            "--data-dir", data.path};
        command.insert(command.end(), options.begin(), options.end());
        Process game(command);
        EXPECT_THAT(game.Wait(), testing::AnyOf(1, 2)) << message;
        EXPECT_THAT(game.output, HasSubstr(message));
    }
}

TEST(Game, FindsItsAssetsOnceInstalled) {
    const engine::TemporaryFolder prefix;
    const std::filesystem::path build = std::filesystem::path(Program("fablerun")).parent_path();
    ASSERT_EQ(Process({"cmake", "--install", build, "--prefix", prefix.path}).Wait(), 0);
    // It looks for the assets before it looks for a display.
    Process game({"env", "-C", "/", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=/nowhere",
                  prefix.path / "bin/fablerun", "--data-dir", prefix.path / "data"});
    game.Wait();
    EXPECT_THAT(game.output, HasSubstr("There is no display"));
}

TEST(Game, OpensAWindowWithoutASoundDeviceAndQuitsCleanlyOnASignal) {
    const support::VirtualDisplay display;
    for (const int signal : {SIGTERM, SIGINT}) {
        const engine::TemporaryFolder home;
        Process game({"env", "ALSOFT_DRIVERS=none", "XDG_DATA_HOME=" + home.path.string(), Program("fablerun")});
        display.Send({"search", "--sync", "--name", "Fablerun"});
        const auto hasStarted = [&] { return std::filesystem::exists(home.path / "fablerun/prefs.db"); };
        for (int tries = 0; tries < 6000 && !hasStarted(); ++tries) usleep(10'000);
        EXPECT_TRUE(hasStarted());
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.output;
    }
}

TEST(Drive, ReportsTheLineOfABadCommandAndPrintsTheState) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"set Name string two words\n# a comment\n\nwait 0.1\nstate", 0, R"("Name":"two words")"},
        {"wait 0.1\njump", 2, "line 2: unknown command \"jump\""},
        {"wait soon", 2, "line 1: \"soon\" is not a number"},
        {"wait 0.1\nclick btnNothing", 2, "line 2: btnNothing cannot be pressed"},
        {"open Moon", 2, "the scenes are Splash, Home"},
    };
    for (const auto& [script, status, message] : cases) {
        const engine::TemporaryFolder folder;
        std::ofstream(folder.path / "script") << script;
        Process driver({Program("fablerun-drive"), folder.path / "script"});
        EXPECT_EQ(driver.Wait(), status) << script;
        EXPECT_THAT(driver.output, HasSubstr(message));
    }
}

/// Every file in the folder and its content.
std::map<std::filesystem::path, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        contents[entry.path()].assign(std::istreambuf_iterator<char>(file), {});
    }
    return contents;
}

TEST(Drive, ASecondCopyOnADataFolderTouchesNothingAndTheFolderIsFreeOnceTheFirstIsKilled) {
    const engine::TemporaryFolder folder;
    const std::filesystem::path data = folder.path / "data";
    std::ofstream(folder.path / "hold") << "wait 1\nstate\nwait 100000";
    std::ofstream(folder.path / "look") << "state";
    Process first({Program("fablerun-drive"), "--data-dir", data, folder.path / "hold"});
    while (!first.ReadLine().starts_with('{')) {
    }
    first.Signal(SIGSTOP);
    const auto before = Contents(data);
    ASSERT_THAT(before, testing::Contains(testing::Key(data / "prefs.db")));

    Process driver({Program("fablerun-drive"), "--data-dir", data, folder.path / "look"});
    EXPECT_EQ(driver.Wait(), 2);
    Process game({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", Program("fablerun"), "--data-dir", data});
    EXPECT_EQ(game.Wait(), 1);
    for (const std::string& output : {driver.output, game.output}) {
        EXPECT_THAT(output, HasSubstr("Fablerun is already running with the data folder " + data.string()));
    }
    EXPECT_EQ(Contents(data), before);

    first.Signal(SIGKILL);
    EXPECT_EQ(first.Wait(), 128 + SIGKILL);
    Process after({Program("fablerun-drive"), "--data-dir", data, folder.path / "look"});
    EXPECT_EQ(after.Wait(), 0) << after.output;
}

}  // namespace
