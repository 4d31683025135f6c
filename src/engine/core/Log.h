#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

/// The engine's log, on standard error. Usable from any thread. Colour tags become terminal colours. Every message
/// is one line: newlines and controls are shown, not obeyed.
namespace engine::Log {

enum class Level { Info, Warning, Error };

/// Writes a message that the code has made whole; any text from outside in it must come through `Format`.
void Write(Level level, std::string_view message);

/// Text from outside as a line of the log would show it, for a road to the terminal or a dialog that is not the log:
/// a newline as \n, any other control, or a byte that is not UTF-8, as ?.
std::string OneLine(std::string_view text);

namespace detail {

/// Marks text from outside, such as a server's reply, for a message: its colour tags are shown as they stand. Text
/// that is one quote already stays as it is.
std::string Quote(std::string_view text);

/// An argument of a message: a number as it is, anything else as text from outside.
template <class T>
auto Outside(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else {
        return Quote(fmt::format("{}", value));
    }
}

}  // namespace detail

/// A message for `Write`, and the one place where text from outside is marked: the format is the code's own, its
/// colour tags obeyed; each argument but a number is taken as text from outside, its colour tags and controls shown.
template <class... Args>
std::string Format(fmt::format_string<Args...> format, const Args&... args) {
    const fmt::string_view text = format;
    return std::apply([&](const auto&... outside) { return fmt::vformat(text, fmt::make_format_args(outside...)); },
                      std::tuple(detail::Outside(args)...));
}

// Each writes a `Format` of its arguments.
template <class... Args>
void Info(fmt::format_string<Args...> format, const Args&... args) {
    Write(Level::Info, Format<Args...>(format, args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, const Args&... args) {
    Write(Level::Warning, Format<Args...>(format, args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, const Args&... args) {
    Write(Level::Error, Format<Args...>(format, args...));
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
