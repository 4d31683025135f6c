#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace engine {

/// Text set in lines within a room whose bottom left is the origin.
struct TextBlock {
    struct Glyph {
        Letter letter;
        /// The left end of its baseline.
        Vec2 pen;
    };

    static TextBlock Set(std::string_view text, const TextFormat& format, Vec2 room);

    std::vector<Glyph> glyphs;
    Vec2 size{0};
};

}  // namespace engine
