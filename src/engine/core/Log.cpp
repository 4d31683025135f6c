#include "engine/core/Log.h"

#include <algorithm>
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

// Quoted text lies between these two; `Quote` keeps them out of the text itself.
constexpr char kQuoteBegin = '\x0e';
constexpr char kQuoteEnd = '\x0f';

/// The length of the UTF-8 sequence at the start of the text, or 0 when it is not one.
size_t SequenceLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const size_t length = lead < 0x80                   ? 1
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                          : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    if (length == 0 || length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    const bool overlong = (lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xF0 && byte(1) < 0x90);
    const bool outOfRange = (lead == 0xED && byte(1) >= 0xA0) || (lead == 0xF4 && byte(1) >= 0x90);
    return overlong || outOfRange ? 0 : length;
}

/// Lines quote servers and files, which must be able neither to begin a line of their own nor to send the terminal
/// commands: a newline is shown as \n, and any other control, C0 or C1, or a byte that is not UTF-8, as ?.
void AppendHarmless(std::string& line, std::string_view& text) {
    const size_t length = SequenceLength(text);
    const auto lead = static_cast<unsigned char>(text.front());
    const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
    if (text.front() == '\n') {
        line += "\\n";
    } else if (length == 0 || c1 || (length == 1 && std::iscntrl(lead) != 0 && text.front() != '\t')) {
        line += '?';
    } else {
        line += text.substr(0, length);
    }
    text.remove_prefix(std::max<size_t>(length, 1));
}

/// Turns <color=#RRGGBB> and </color> into escape codes, or drops them when nobody would see the colours. Tags in
/// quoted text are shown as they are.
std::string Render(std::string_view text, bool colored) {
    constexpr std::string_view kOpen = "<color=#";
    constexpr std::string_view kClose = "</color>";
    constexpr size_t kDigits = 6;
    constexpr size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();
    std::string rendered;
    bool quoted = false;
    while (!text.empty()) {
        const size_t end =
            !quoted && text.starts_with(kOpen) ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
        if (text.front() == kQuoteBegin || text.front() == kQuoteEnd) {
            quoted = text.front() == kQuoteBegin;
            text.remove_prefix(1);
        } else if (end != std::string_view::npos && end >= kOpen.size() + kDigits) {
            unsigned rgb = 0;
            std::from_chars(text.data() + kOpen.size(), text.data() + kOpen.size() + kDigits, rgb, 16);
            if (colored) rendered += fmt::format("\033[38;2;{};{};{}m", rgb >> 16, (rgb >> 8) & 255, rgb & 255);
            text.remove_prefix(end + 1);
        } else if (!quoted && text.starts_with(kClose)) {
            if (colored) rendered += "\033[39m";
            text.remove_prefix(kClose.size());
        } else {
            AppendHarmless(rendered, text);
        }
    }
    return rendered;
}

/// The message as the code wrote it, with quoted text unmarked.
std::string Unmarked(std::string_view message) {
    std::string unmarked(message);
    std::erase_if(unmarked, [](char c) { return c == kQuoteBegin || c == kQuoteEnd; });
    return unmarked;
}

}  // namespace

void Write(Level level, std::string_view message) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    for (Capture* capture : state.captures) capture->_lines[static_cast<int>(level)].push_back(Unmarked(message));
    state.logger.log(kLevels[static_cast<int>(level)], Render(message, state.isTerminal));
}

std::string detail::Quote(std::string_view text) {
    constexpr char kMarks[] = {kQuoteBegin, kQuoteEnd, '\0'};
    const bool isOneQuote = text.size() >= 2 && text.front() == kQuoteBegin && text.back() == kQuoteEnd &&
                            text.substr(1, text.size() - 2).find_first_of(kMarks) == std::string_view::npos;
    if (isOneQuote) return std::string(text);
    std::string quoted(1, kQuoteBegin);
    for (const char c : text) quoted += c == kQuoteBegin || c == kQuoteEnd ? '?' : c;
    quoted += kQuoteEnd;
    return quoted;
}

std::string OneLine(std::string_view text) {
    std::string line;
    while (!text.empty()) AppendHarmless(line, text);
    return line;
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
