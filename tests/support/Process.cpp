#include "support/Process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

namespace {

std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// Names the part that a run of the test program was started as, and the process that started it.
constexpr const char* kPartVariable = "FABLERUN_TEST_PART";

std::map<std::string, ChildPart::Body, std::less<>>& Parts() {
    static std::map<std::string, ChildPart::Body, std::less<>> parts;
    return parts;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments = Pointers(command);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (_pid = fork()) < 0) throw std::runtime_error("cannot start " + command[0]);
    if (_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A group of its own, whose parent is the test: a stopped program is then never sent the hangup that the
        // kernel gives a stopped group when whatever ran the tests leaves it orphaned.
        setpgid(0, 0);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    close(ends[1]);
    _pipe = ends[0];
}

Process::~Process() {
    Signal(SIGTERM);
    Wait();
    close(_pipe);
}

std::string Process::ReadLine() {
    std::string line;
    for (char c = 0; c != '\n' && read(_pipe, &c, 1) == 1;) line += c;
    output += line;
    return line;
}

void Process::Signal(int signal) const {
    if (_pid > 0) kill(_pid, signal);
}

int Process::Wait() {
    if (_pid <= 0) return -1;
    while (!ReadLine().empty()) {
    }
    int status = 0;
    waitpid(std::exchange(_pid, -1), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::filesystem::path Program(const std::string& name) {
    return ThisProgram().parent_path() / name;
}

ChildPart::ChildPart(std::string name, Body body) : _name(std::move(name)) {
    if (!Parts().emplace(_name, body).second) throw std::logic_error("two parts are named " + _name);
}

pid_t ChildPart::Start(const std::vector<std::string>& arguments) const {
    const std::filesystem::path program = ThisProgram();
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const std::string assignment = fmt::format("{}=", kPartVariable);
    std::vector<std::string> environment{fmt::format("{}{}:{}", assignment, getpid(), _name)};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!std::string_view(*variable).starts_with(assignment)) environment.emplace_back(*variable);
    }
    // Unlike a fork, a spawn runs nothing of this program's in the new process before it starts afresh.
    pid_t child = -1;
    const int error =
        posix_spawn(&child, program.c_str(), nullptr, nullptr, Pointers(words).data(), Pointers(environment).data());
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + _name);
    return child;
}

std::optional<int> RunChildPart(int argc, char** argv) {
    const char* value = std::getenv(kPartVariable);
    if (value == nullptr) return std::nullopt;
    const std::string_view part(value);
    const size_t colon = part.find(':');
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The test may have ended before the signal was asked for.
    if (colon == std::string_view::npos || std::to_string(getppid()) != part.substr(0, colon)) return 3;
    const auto found = Parts().find(part.substr(colon + 1));
    if (found == Parts().end()) {
        std::fprintf(stderr, "there is no part named %s\n", value);
        return 2;
    }
    return found->second({argv + 1, argv + argc});
}

pid_t ForkAlone() {
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    if (threads != 1) {
        ADD_FAILURE() << "cannot fork safely while this process runs " << threads << " threads";
        return -1;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) ADD_FAILURE() << "cannot fork: " << std::strerror(errno);
    return child;
}

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"}) {
    // Once it is ready, the server prints the number that it has chosen.
    for (std::string line; !(line = _server.ReadLine()).empty();) {
        if (std::isdigit(static_cast<unsigned char>(line[0])) == 0) continue;
        setenv("DISPLAY", (":" + std::to_string(std::stoi(line))).c_str(), 1);
        return;
    }
    throw std::runtime_error("Xvfb did not start: " + _server.output);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
}

std::string VirtualDisplay::Send(std::vector<std::string> commands) {
    commands.insert(commands.begin(), {"timeout", "60", "xdotool"});
    Process xdotool(commands);
    if (xdotool.Wait() != 0) throw std::runtime_error("xdotool failed: " + xdotool.output);
    return xdotool.output;
}

}  // namespace support
