/*
 * Runs the built programs as child processes and judges them by their exit status, their output
 * and the files they leave. The Game tests cover bad starts, installation and signals, and the
 * Drive tests cover scripts, printed state and data folders. A test that interrupts a program
 * first waits for a sign that it is running, either its store on the disk or the line of JSON that
 * `state` prints.
 */
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/storage/TemporaryFolder.h"
#include "support/Process.h"

namespace {

using support::Process;
using support::Program;
using testing::HasSubstr;

TEST(Game, ExplainsABadStartAndFails) {
    // Each row holds the options and a part of the expected message. The row without options gets
    // as far as looking for a display.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "fablerun: There is no display"},
        {{"--scene", "Moon"}, "the scenes are Splash, Home"},
        {{"--sise"}, "--fullscreen"},
        {{"--size", "0x5"}, "WIDTHxHEIGHT"},
        {{"--assets", "/nowhere"}, "assets are not in /nowhere"},
    };
    for (const auto& [options, message] : cases) {
        const engine::TemporaryFolder data;
        // Unsetting the two display variables is not enough, because a Wayland client falls back
        // on a default socket in XDG_RUNTIME_DIR.
        std::vector<std::string> command = {
            "env",        "-u",     "DISPLAY", "-u", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=/nowhere", Program("fablerun"),
            "--data-dir", data.path};
        command.insert(command.end(), options.begin(), options.end());
        Process game(command);
        // Either failure status will do; the message tells the cases apart.
        EXPECT_THAT(game.Wait(), testing::AnyOf(1, 2)) << message;
        EXPECT_THAT(game.output, HasSubstr(message));
    }
}

TEST(Game, FindsItsAssetsOnceInstalled) {
    const engine::TemporaryFolder prefix;
    // Takes the program's own folder for the build folder, which is what the install command
    // needs.
    const std::filesystem::path build = std::filesystem::path(Program("fablerun")).parent_path();
    ASSERT_EQ(Process({"cmake", "--install", build, "--prefix", prefix.path}).Wait(), 0);
    // It looks for the assets before it looks for a display.
    Process game({"env", "-C", "/", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=/nowhere",
                  prefix.path / "bin/fablerun", "--data-dir", prefix.path / "data"});
    game.Wait();
    // The program was started in the root folder, so a path relative to the sources could not
    // supply the assets. Getting as far as the display means that the installed ones were found.
    EXPECT_THAT(game.output, HasSubstr("There is no display"));
}

TEST(Game, OpensAWindowWithoutASoundDeviceAndQuitsCleanlyOnASignal) {
    const support::VirtualDisplay display;
    for (const int signal : {SIGTERM, SIGINT}) {
        const engine::TemporaryFolder home;
        Process game({"env", "ALSOFT_DRIVERS=none", "XDG_DATA_HOME=" + home.path.string(), Program("fablerun")});
        // The search waits until the window exists.
        display.Send({"search", "--sync", "--name", "Fablerun"});
        const auto hasStarted = [&] { return std::filesystem::exists(home.path / "fablerun/prefs.db"); };
        // At most 6000 waits of 10 ms, about a minute. A window alone does not prove that the
        // store has been made.
        for (int tries = 0; tries < 6000 && !hasStarted(); ++tries) usleep(10'000);
        EXPECT_TRUE(hasStarted());
        game.Signal(signal);
        // Zero means that the program handled the signal; had SIGTERM killed it, the status would
        // be 128 + 15 = 143.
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

/// The first line of JSON in the output.
std::string JsonLine(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Other output may come before the JSON. Without such a line the result is empty.
        if (line.starts_with('{')) return line;
    }
    return {};
}

TEST(Drive, PrintsEveryControlCharacterEscapedAndNoByteThatIsNotUtf8) {
    // C0, DEL and C1 controls, U+009B also as a lone byte; é and € hold bytes of the C1 range.
    const std::string key = "k\x7f\xC2\x85";
    // The literal is split after \x9B because a hexadecimal escape takes in every hexadecimal
    // digit that follows, here the 31 of "31m".
    const std::string value =
        "\x01 \x1b[31m \x7f \xC2\x80 \xC2\x9B"
        "31m \xC2\x9F \x9B \xFF é €";
    const engine::TemporaryFolder folder;
    std::ofstream(folder.path / "script") << "set \"" << key << "\" string " << value << "\nstate\n";
    Process driver({Program("fablerun-drive"), folder.path / "script"});
    ASSERT_EQ(driver.Wait(), 0) << driver.output;
    const std::string line = JsonLine(driver.output);
    for (size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        // C2 followed by 80 to 9F encodes U+0080 to U+009F. The 82 inside the euro sign follows
        // E2, so it is not reported.
        const bool c1 = byte == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) < 0xA0;
        EXPECT_FALSE(byte < 0x20 || byte == 0x7F || c1) << "a raw control at byte " << i << " of " << line;
    }
    EXPECT_THAT(line, HasSubstr(R"("k\u007f\u0085":"\u0001 \u001b[31m \u007f \u0080 \u009b31m \u009f � � é €")"));
    // A parser takes only whole UTF-8, and reads the text back, but for the bytes that were not UTF-8.
    EXPECT_EQ(nlohmann::json::parse(line)["prefs"][key],
              "\x01 \x1b[31m \x7f \xC2\x80 \xC2\x9B"
              "31m \xC2\x9F \uFFFD \uFFFD é €");
}

TEST(Drive, MakesATemporaryFolderOnlyWithoutADataFolderAndLeavesNoneWhenKilled) {
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "with a data folder" : "without");
        const engine::TemporaryFolder folder;
        const std::filesystem::path temporary = folder.path / "tmp";
        std::filesystem::create_directory(temporary);
        std::ofstream(folder.path / "hold") << "wait 1\nstate\nwait 100000";
        // TMPDIR points at a folder of this test's own, so whatever the driver makes there can be
        // counted.
        std::vector<std::string> command = {"env", "TMPDIR=" + temporary.string(), Program("fablerun-drive")};
        if (given) command.insert(command.end(), {"--data-dir", folder.path / "data"});
        command.push_back(folder.path / "hold");
        Process driver(command);
        std::string line;
        do {
            line = driver.ReadLine();
        } while (!line.empty() && !line.starts_with('{'));
        ASSERT_FALSE(line.empty()) << driver.output;
        const auto made = [&] { return std::distance(std::filesystem::directory_iterator(temporary), {}); };
        EXPECT_EQ(made(), given ? 0 : 1) << "while it runs";
        driver.Signal(SIGKILL);
        // For SIGKILL this is 128 + 9 = 137.
        EXPECT_EQ(driver.Wait(), 128 + SIGKILL);
        if (given) {
            EXPECT_EQ(made(), 0) << "once killed";
        }
    }
}

/// Every file in the folder and its content.
std::map<std::filesystem::path, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        // Keyed by path, so comparing two maps shows a file that was added, removed or changed;
        // empty folders do not count.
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
    // Stopped before the contents are read, so this copy cannot change them during the comparison,
    // yet it still holds the folder.
    first.Signal(SIGSTOP);
    const auto before = Contents(data);
    // Guards the later comparison, which would also pass if both maps were empty.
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
    // Waits for the process to be gone, so that its hold on the folder has ended before the next
    // copy starts.
    EXPECT_EQ(first.Wait(), 128 + SIGKILL);
    Process after({Program("fablerun-drive"), "--data-dir", data, folder.path / "look"});
    EXPECT_EQ(after.Wait(), 0) << after.output;
}

}  // namespace
