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

}  // namespace

// The colours are the logger's own; the caller's text is shown as it stands, tags and all.

std::string GetLog(std::string_view message, std::optional<Color> color) {
    constexpr size_t kRgbDigits = 6;
    const std::string quoted = engine::Log::Quote(message);
    return color ? SetColor(quoted, ToHtmlStringRgba(*color).substr(1, kRgbDigits)) : quoted;
}

std::string GetLog(std::string_view header, std::string_view message, std::optional<Color> headerColor) {
    return fmt::format("[{}] {}", GetLog(header, headerColor ? *headerColor : ColorOf(header)),
                       engine::Log::Quote(message));
}

}  // namespace Ostrel::LDebug
