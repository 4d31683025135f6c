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

std::string GetLog(std::string_view message, std::optional<Color> color) {
    constexpr size_t kRgbDigits = 6;
    return color ? SetColor(message, ToHtmlStringRgba(*color).substr(1, kRgbDigits)) : std::string(message);
}

std::string GetLog(std::string_view header, std::string_view message, std::optional<Color> headerColor) {
    return fmt::format("[{}] {}", GetLog(header, headerColor ? *headerColor : ColorOf(header)), message);
}

}  // namespace Ostrel::LDebug
