#include "support/Process.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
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
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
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
