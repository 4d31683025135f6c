/*
 * Carries out a script on a `Driver`, line by line. `RunScript` wraps each line in `Arguments`,
 * and `RunCommand` looks up its first word in a table, whose entry takes its own arguments off the
 * same stream, in order. Failures travel as exceptions up to `RunScript`, which reports the line
 * and stops. Results are flushed at once, so that a program reading them through a pipe need not
 * wait for more.
 */
#include "drive/Script.h"

#include <iomanip>
#include <iostream>
#include <sstream>

#include "drive/Driver.h"
#include "drive/Soak.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace drive {
namespace {

/// The rest of a command's line.
class Arguments {
public:
    explicit Arguments(const std::string& line) : _words(line) {}

    /// A word, or several in double quotes.
    std::string Word() {
        std::string word;
        // Quotes are taken off: "start game" in quotes comes back as one word of two parts, while
        // without them it ends at the space.
        if (!(_words >> std::quoted(word))) throw DriveError("an argument is missing");
        return word;
    }
    template <class T = double>
    T Number() {
        const std::string word = Word();
        std::istringstream digits(word);
        T number{};
        // The whole word must be used up: read as an int, "1.5" stops at the point and is refused.
        if (!(digits >> number) || !digits.eof()) throw DriveError(fmt::format("\"{}\" is not a number", word));
        return number;
    }
    Vec2 Point() {
        const auto x = Number<float>();
        return {x, Number<float>()};
    }
    std::string Rest() {
        std::string rest;
        // Skips the space before the text but keeps any quotes in it; with nothing left, the
        // result is empty.
        std::getline(_words >> std::ws, rest);
        return rest;
    }

private:
    std::istringstream _words;
};

void SetPreference(Arguments& arguments) {
    const std::string key = arguments.Word();
    const std::string type = arguments.Word();
    if (type == "int") return Prefs::SetInt(key, arguments.Number<int>());
    if (type == "float") return Prefs::SetFloat(key, arguments.Number<float>());
    // Takes the rest of the line as it stands, so `set name string Big Bear` stores both words
    // without needing quotes.
    if (type == "string") return Prefs::SetString(key, arguments.Rest());
    throw DriveError("a preference is an int, a float or a string");
}

std::string ToJson(const PlayResult& play) {
    // In a format string a doubled brace prints a single one.
    return fmt::format(R"({{"finished":{},"seconds":{:.2f},"deaths":{},"camera_faults":{}}})", play.finished,
                       play.seconds, play.deaths, play.cameraFaults);
}

std::string ToJson(const BenchResult& bench) {
    return fmt::format(
        R"({{"sim_ms":{:.3f},"frame_ms":{:.2f},"frame_p99_ms":{:.2f},"draw_calls":{},"triangles":{},"rig_ms":{:.3f},)"
        R"("rig_p99_ms":{:.3f},"pose_ms":{:.3f},"probe_ms":{:.3f}}})",
        bench.simMs, bench.frameMs, bench.frameP99Ms, bench.drawCalls, bench.triangles, bench.rigMs, bench.rigP99Ms,
        bench.poseMs, bench.probeMs);
}

std::string ToJson(const SoakResult& soak) {
    return fmt::format(R"({{"mashed":{:.0f},"at_controls":{:.0f},"played":{:.0f},"visits":{},"stages":{}}})",
                       soak.mashed, soak.atControls, soak.played, soak.visits, soak.stages.size());
}

SoakResult RunSoak(Driver& driver, Arguments& arguments) {
    // Read before the call below, because the order in which a call's arguments are evaluated is
    // open and the number could be taken first.
    const std::string scene = arguments.Word();
    return Soak(driver, scene, arguments.Number());
}

void RunCommand(Driver& driver, Arguments& args, std::ostream& out) {
    const std::map<std::string, std::function<void()>> commands = {
        {"open", [&] { driver.Open(args.Word()); }},
        {"dismiss", [&] { driver.Dismiss(); }},
        {"wait", [&] { driver.Wait(args.Number()); }},
        {"stick", [&] { driver.Stick(args.Point()); }},
        {"click", [&] { driver.Click(args.Word()); }},
        {"press", [&] { driver.Press(args.Word()); }},
        {"release", [&] { driver.Release(args.Word()); }},
        {"tap", [&] { driver.Tap(args.Point()); }},
        {"drag", [&] { driver.Drag(args.Point()); }},
        {"pause", [] { App::Current().NotifyPause(true); }},
        {"resume", [] { App::Current().NotifyPause(false); }},
        {"restart", [&] { driver.Restart(); }},
        {"set", [&] { SetPreference(args); }},
        {"autoplay", [&] { out << ToJson(driver.Autoplay(args.Number())) << '\n'
                               << std::flush; }},
        {"mash", [&] { driver.Mash(args.Number()); }},
        {"soak", [&] { out << ToJson(RunSoak(driver, args)) << '\n'
                           << std::flush; }},
        {"shot", [&] { driver.Shot(args.Rest()); }},
        {"bench", [&] { out << ToJson(driver.Bench(args.Number())) << '\n'
                            << std::flush; }},
        {"state", [&] { out << driver.State() << '\n'
                            << std::flush; }},
    };
    // The name has to come off the stream before the command takes its arguments.
    const std::string name = args.Word();
    const auto command = commands.find(name);
    if (command == commands.end()) throw DriveError(fmt::format("unknown command \"{}\"", name));
    command->second();
    // Checked only after the command has run: `wait 1 2` waits for the 1 and then fails over the
    // 2.
    if (const std::string rest = args.Rest(); !rest.empty()) throw DriveError(fmt::format("unexpected \"{}\"", rest));
}

}  // namespace

int RunScript(Driver& driver, std::istream& script, std::ostream& out, std::ostream& errors) {
    std::string line;
    // Blank lines and remarks count too, so the number reported is the line's place in the script.
    for (int number = 1; std::getline(script, line); ++number) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        try {
            Arguments arguments(line);
            RunCommand(driver, arguments, out);
        } catch (const std::exception& error) {
            errors << "line " << number << ": " << Log::OneLine(error.what()) << '\n' << std::flush;
            return 2;
        }
    }
    // Quits first, so that errors logged while the game shuts down count towards the exit status.
    driver.Quit();
    return driver.Errors().empty() ? 0 : 1;
}

}  // namespace drive
