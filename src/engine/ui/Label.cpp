/*
 * Draws text glyph by glyph from pictures in the shared Atlas. Draw gets the laid-out TextBlock
 * from Block, which sets the text again only when the text, format or room has changed, and hands
 * its glyphs to DrawGlyph, in two passes when there is an outline.
 */
#include "engine/ui/Label.h"

#include "engine/core/Global.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

void DrawGlyph(Brush& brush, const TextBlock::Glyph& glyph, GlyphStyle style, Color color) {
    // A letter of size 32 at density 1.5 is rasterised at 48 pixels and drawn at 32 / 48 units per
    // pixel. Past 256 pixels the picture stops growing and is stretched instead.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(glyph.letter.size * brush.density)), 1, 256);
    const Atlas::Glyph& picture = Global<Atlas>().GlyphOf({glyph.letter.code, pixelSize, style, glyph.letter.italic});
    const float unitsPerPixel = glyph.letter.size / static_cast<float>(pixelSize);
    Vec2 pen = brush.Area().Min() + glyph.pen;
    // Only the height is snapped; x keeps its fraction, so the spacing of the layout is not
    // disturbed.
    pen.y = brush.Snapped(pen).y;
    const Vec2 low = pen + picture.bearing * unitsPerPixel;
    brush.Stretch(picture.sprite, Rect::Between(low, low + picture.sprite.rect.Size() * unitsPerPixel), color);
}

}  // namespace

struct Label::Cache {
    std::string text;
    TextFormat format;
    Vec2 room;
    TextBlock block;
};

Label::Label() {
    // Touches pass through to whatever the label lies on, such as a button.
    raycastTarget = false;
}

// Defined here, where Cache is complete, as its unique_ptr needs to delete it.
Label::~Label() = default;

std::string Label::PlainText() const {
    return format.richText ? WithoutTags(text) : text;
}

const TextBlock& Label::Block(Vec2 room) {
    if (!_cache || _cache->text != text || _cache->format != format || _cache->room != room) {
        _cache = std::make_unique<Cache>(Cache{text, format, room, TextBlock::Set(text, format, room)});
    }
    return _cache->block;
}

void Label::Draw(Brush& brush) {
    const TextBlock& block = Block(brush.Area().Size());
    const auto colorOf = [this](const Letter& letter) {
        // A letter coloured by a tag keeps its own hue but still fades with the label: 0.5 of its
        // own times 0.5 gives 0.25.
        return letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    };
    // All the edges go first, so that none covers a neighbouring letter.
    for (size_t i = 0; format.outline && i < block.glyphs.size(); ++i) {
        DrawGlyph(brush, block.glyphs[i], GlyphStyle::Edge, palette::kInk.WithAlpha(colorOf(block.glyphs[i].letter).a));
    }
    for (const TextBlock::Glyph& glyph : block.glyphs) {
        const bool heavy = glyph.letter.bold || format.outline;
        DrawGlyph(brush, glyph, heavy ? GlyphStyle::Heavy : GlyphStyle::Regular, colorOf(glyph.letter));
    }
}

}  // namespace engine
