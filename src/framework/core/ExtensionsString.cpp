#include "framework/core/ExtensionsString.h"

#include <fmt/core.h>

#include "engine/math/Math.h"

namespace Ostrel {

std::string ToHtmlStringRgba(Color color) {
    const auto byte = [](float channel) { return std::lrint(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string SetColor(std::string_view text, std::string_view hexDigits) {
    return fmt::format("<color=#{}>{}</color>", hexDigits, text);
}

std::string SetColor(std::string_view text, Color color) {
    return fmt::format("<color={}>{}</color>", ToHtmlStringRgba(color), text);
}

std::string SetSize(std::string_view text, int size) {
    return fmt::format("<size={}>{}</size>", size, text);
}

std::string ToBold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string ToItalic(std::string_view text) {
    return fmt::format("<i>{}</i>", text);
}

}  // namespace Ostrel
