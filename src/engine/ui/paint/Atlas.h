#pragma once

#include <array>
#include <map>

#include "engine/render/Sprite.h"
#include "engine/ui/Art.h"

namespace engine {

class Pen;

/// `Edge` is the outline that goes behind a `Heavy` letter.
enum class GlyphStyle { Regular, Heavy, Edge };

/// Paints letters and art when they are first asked for and keeps them side by side in a few textures. A `Global`.
class Atlas {
public:
    struct GlyphKey {
        char32_t code;
        int pixelSize;
        GlyphStyle style;
        bool italic;
        auto operator<=>(const GlyphKey&) const = default;
    };
    /// White, to be tinted.
    struct Glyph {
        Sprite sprite;
        /// From the pen to the sprite's bottom left, in pixels.
        Vec2 bearing;
    };
    struct Picture {
        Sprite sprite;
        /// How far the sprite reaches beyond the art's rectangle, in canvas units.
        Vec2 margin;
    };

    const Glyph& GlyphOf(const GlyphKey& key);
    /// Long boxes are painted short and given a border, so one picture serves every length.
    const Picture& PictureOf(const Art& art, Vec2 size, float pixelsPerUnit);
    /// Starts afresh when resizing or a long session has filled too many textures. Ends the references handed out.
    void ClearIfCrowded();

private:
    Sprite Keep(const Pen& pen, Vec2Int size);

    std::map<GlyphKey, Glyph> _glyphs;
    std::map<std::array<float, 10>, Picture> _pictures;
    std::shared_ptr<Texture> _page;
    int _pageCount = 0;
    Vec2Int _cursor;
    int _rowHeight = 0;
};

}  // namespace engine
