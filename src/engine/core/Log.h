#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// The engine's log, on standard error. Usable from any thread. Colour tags become terminal colours. Every message
/// is one line: newlines and controls are shown, not obeyed.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Marks text from outside, such as a server's reply, for a message: its colour tags are shown as they stand.
std::string Quote(std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Keeps a copy of everything that is logged while it exists.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    [[nodiscard]] std::vector<std::string> Lines(Level level) const;
    /// As `Lines`, and forgets them.
    std::vector<std::string> Take(Level level);

private:
    friend void Write(Level level, std::string_view message);
    std::vector<std::string> _lines[3];
};

}  // namespace engine::Log
