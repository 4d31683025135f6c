#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Letter {
    char32_t code = 0;
    /// In canvas units.
    float size = 0;
    /// Replaces the label's colour.
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
};

/// Decodes UTF-8, with U+FFFD for what is malformed. With `obeyTags`, known tags style the letters; all others are
/// text.
std::vector<Letter> ParseText(std::string_view text, float fontSize, bool obeyTags);
std::string WithoutTags(std::string_view text);

size_t Utf8Length(std::string_view text);
/// The first `characters` characters, or all there are.
std::string_view Utf8Prefix(std::string_view text, size_t characters);

}  // namespace engine
