#include "engine/core/Log.h"

#include <cctype>
#include <charconv>
#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

namespace engine::Log {
namespace {

struct State {
    std::mutex mutex;
    std::vector<Capture*> captures;
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    bool isTerminal = isatty(STDERR_FILENO) != 0;

    State() { logger.set_pattern("%T.%e %^%L%$ %v"); }
};

State& TheState() {
    static State state;
    return state;
}

/// Lines quote servers and files, which must not be able to send the terminal commands.
char Harmless(char c) {
    const bool control = std::iscntrl(static_cast<unsigned char>(c)) != 0;
    return control && c != '\n' && c != '\t' ? '?' : c;
}

/// Turns <color=#RRGGBB> and </color> into escape codes, or drops them when nobody would see the colours.
std::string RenderColorTags(std::string_view text, bool colored) {
    constexpr std::string_view kOpen = "<color=#";
    constexpr std::string_view kClose = "</color>";
    constexpr size_t kDigits = 6;
    constexpr size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();
    std::string rendered;
    while (!text.empty()) {
        const size_t end = text.starts_with(kOpen) ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
        if (end != std::string_view::npos && end >= kOpen.size() + kDigits) {
            unsigned rgb = 0;
            std::from_chars(text.data() + kOpen.size(), text.data() + kOpen.size() + kDigits, rgb, 16);
            if (colored) rendered += fmt::format("\033[38;2;{};{};{}m", rgb >> 16, (rgb >> 8) & 255, rgb & 255);
            text.remove_prefix(end + 1);
        } else if (text.starts_with(kClose)) {
            if (colored) rendered += "\033[39m";
            text.remove_prefix(kClose.size());
        } else {
            rendered += Harmless(text.front());
            text.remove_prefix(1);
        }
    }
    return rendered;
}

}  // namespace

void Write(Level level, std::string_view message) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    for (Capture* capture : state.captures) capture->_lines[static_cast<int>(level)].emplace_back(message);
    state.logger.log(kLevels[static_cast<int>(level)], RenderColorTags(message, state.isTerminal));
}

Capture::Capture() {
    const std::lock_guard lock(TheState().mutex);
    TheState().captures.push_back(this);
}

Capture::~Capture() {
    const std::lock_guard lock(TheState().mutex);
    std::erase(TheState().captures, this);
}

std::vector<std::string> Capture::Lines(Level level) const {
    const std::lock_guard lock(TheState().mutex);
    return _lines[static_cast<int>(level)];
}

std::vector<std::string> Capture::Take(Level level) {
    const std::lock_guard lock(TheState().mutex);
    return std::exchange(_lines[static_cast<int>(level)], {});
}

}  // namespace engine::Log
