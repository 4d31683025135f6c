#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "framework/core/Framework.h"

// Markup for rich-text labels.
namespace Ostrel {

/// "#RRGGBBAA"
std::string ToHtmlStringRgba(Color color);

/// `hexDigits` comes without the "#".
std::string SetColor(std::string_view text, std::string_view hexDigits);
std::string SetColor(std::string_view text, Color color);
std::string SetSize(std::string_view text, int size);
std::string ToBold(std::string_view text);
std::string ToItalic(std::string_view text);

}  // namespace Ostrel
