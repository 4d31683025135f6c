#include "framework/core/LDebug.h"

#include <map>

#include "engine/math/Math.h"
#include "framework/core/ExtensionsString.h"

namespace Ostrel::LDebug {
namespace {

constexpr float HeaderColorStepStart = 0.5f;
constexpr float HeaderColorStep = 0.075f;

struct HeaderColorDict : std::map<std::string, Color> {};

Color ColorOf(std::string_view header) {
    auto& colors = Global<HeaderColorDict>();
    const float hue = PingPong(HeaderColorStepStart + static_cast<float>(colors.size()) * HeaderColorStep, 1);
    return colors.try_emplace(std::string(header), Color::FromHsv(hue, 1, 1)).first->second;
}

/// The place of one piece of text in a message, coloured when there is a colour. The tags are the logger's own.
std::string Slot(std::optional<Color> color) {
    constexpr size_t kRgbDigits = 6;
    return color ? SetColor("{}", ToHtmlStringRgba(*color).substr(1, kRgbDigits)) : "{}";
}

}  // namespace

// The caller's text is shown as it stands, tags and all, by the log's own marking of text from outside.

std::string GetLog(std::string_view message, std::optional<Color> color) {
    return engine::Log::Format(fmt::runtime(Slot(color)), message);
}

std::string GetLog(std::string_view header, std::string_view message, std::optional<Color> headerColor) {
    const std::string format = fmt::format("[{}] {{}}", Slot(headerColor ? *headerColor : ColorOf(header)));
    return engine::Log::Format(fmt::runtime(format), header, message);
}

}  // namespace Ostrel::LDebug
