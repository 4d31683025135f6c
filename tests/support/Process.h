#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace support {

/// A child process whose output, of both streams, is collected. It is ended when this goes, or when the test dies.
class Process {
public:
    /// The first word is looked up on the path. Begin with "env" to change the environment.
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Blocks until a line has come; empty once the process has closed its output.
    std::string ReadLine();
    void Signal(int signal) const;
    /// Reads the rest of the output and returns the exit status, or 128 plus the signal that ended the process.
    int Wait();

    std::string output;

private:
    pid_t _pid = -1;
    int _pipe = -1;
};

/// One of the built programs, such as "fablerun".
std::filesystem::path Program(const std::string& name);

/// An X server without a screen, named by DISPLAY for as long as this exists.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Sends real input: `Send({"mousemove", "10", "20", "click", "1"})`. Returns what xdotool printed.
    static std::string Send(std::vector<std::string> commands);

private:
    Process _server;
};

}  // namespace support
