#pragma once

#include <filesystem>
#include <optional>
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

/// A part of a test that runs in a fresh run of the test program, where a fork of the test would not do: a fork copies
/// only the thread that made it, so a lock that another thread held at that moment (a server's, the app's, the
/// sanitizer's allocator's) stays held in the child for ever. Define one at namespace scope, and start it from a test:
///
///     int SaveForEver(const std::vector<std::string>& arguments) { ... }
///     const support::ChildPart kSaver("DataBlockTest saver", SaveForEver);
///     const pid_t child = kSaver.Start({folder, std::to_string(pipe)});
class ChildPart {
public:
    /// Gets the arguments that it was started with, and returns the run's exit status.
    using Body = int (*)(const std::vector<std::string>& arguments);

    ChildPart(std::string name, Body body);

    /// The run inherits the descriptors that are not closed on exec, keeps their numbers, and is killed when the thread
    /// that started it ends.
    [[nodiscard]] pid_t Start(const std::vector<std::string>& arguments) const;

private:
    std::string _name;
};

/// For the test program's `main`: when this run was started as a part, runs it and returns its exit status.
std::optional<int> RunChildPart(int argc, char** argv);

/// A fork that fails the test, and returns -1, while this process has any thread but the caller; see `ChildPart`.
pid_t ForkAlone();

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
