/*
 * Paints glyphs and art once and keeps them as sprites on shared texture pages. GlyphOf and
 * PictureOf look up a key first; on a miss they draw with a Pen and pass the result to Keep, which
 * finds it room on the current page. ClearIfCrowded drops everything at once, and what is still
 * needed is painted again when next asked for.
 */
#include "engine/ui/paint/Atlas.h"

#include <utility>

#include "engine/core/Global.h"
#include "engine/ui/paint/Font.h"
#include "engine/ui/paint/PaintArt.h"
#include "engine/ui/paint/Pen.h"

namespace engine {
namespace {

// In pixels.
constexpr int kPageSide = 1024;
constexpr int kGap = 1;
// Below kPageSide, so that a capped picture fits on an empty page.
constexpr float kLargestPicture = 960;
constexpr float kLargestSoftPicture = 384;
constexpr float kStretchedMiddle = 4;
constexpr int kMostPages = 8;

// In ems.
constexpr float kHeavyStroke = 0.03f;
constexpr float kEdgeStroke = 0.23f;
constexpr float kEdgeDrop = 0.055f;
constexpr float kItalicSlant = 0.2f;

void TraceGlyph(Pen& pen, const Atlas::GlyphKey& key) {
    pen.Scale(Vec2(static_cast<float>(key.pixelSize)));
    if (key.italic) pen.Slant(kItalicSlant);
    Global<Font>().Trace(key.code, pen);
}

/// In whole pixels about the pen, with y down.
Rect GlyphBounds(const Atlas::GlyphKey& key) {
    Pen measure({1, 1});
    TraceGlyph(measure, key);
    const Rect ems = measure.PathBounds();
    // How far ink passes the outline, in ems. Edge gives 0.115 + 0.055 = 0.17, or 6.8 pixels at
    // size 40. The path is measured unslanted, so italics add the slant at both sides.
    const float stroke = key.style == GlyphStyle::Edge ? kEdgeStroke / 2 + kEdgeDrop : kHeavyStroke;
    const Vec2 reach(stroke + (key.italic ? kItalicSlant : 0), stroke);
    const auto size = static_cast<float>(key.pixelSize);
    return Rect::Between(glm::floor((ems.Min() - reach) * size) - 1.0f, glm::ceil((ems.Max() + reach) * size) + 1.0f);
}

}  // namespace

const Atlas::Glyph& Atlas::GlyphOf(const GlyphKey& key) {
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    const Rect bounds = GlyphBounds(key);
    Pen pen(bounds.Size());
    pen.Translate(-bounds.Min());
    TraceGlyph(pen, key);
    if (key.style == GlyphStyle::Edge) {
        // A second copy, lower by kEdgeDrop, joins the same path, so the edge is thicker below.
        pen.Translate({0, kEdgeDrop});
        Global<Font>().Trace(key.code, pen);
    }
    pen.Fill(kWhite);
    if (key.style != GlyphStyle::Regular)
        pen.Stroke(kWhite, key.style == GlyphStyle::Edge ? kEdgeStroke : kHeavyStroke);
    // Turns y up: a glyph reaching 8 pixels below the pen gets -8.
    return _glyphs[key] = {Keep(pen, bounds.Size()), {bounds.x, -bounds.Max().y}};
}

const Atlas::Picture& Atlas::PictureOf(const Art& art, Vec2 size, float pixelsPerUnit) {
    const Vec2 whole = glm::max(glm::round(size * pixelsPerUnit), 1.0f);
    const Vec2 ends = glm::ceil(FixedEndsOf(art, size) * pixelsPerUnit);
    // With ends of 40 pixels, widths of 300 and 500 both become 84 and share one picture.
    const Vec2 shortened = glm::min(whole, 2.0f * ends + kStretchedMiddle);
    const auto [r, g, b, a] = art.color;
    // Whatever PaintArt reads from the art must be in this key, or different pictures would share
    // an entry.
    const std::array key{shortened.x,
                         shortened.y,
                         pixelsPerUnit,
                         r,
                         g,
                         b,
                         a,
                         art.radius,
                         static_cast<float>(art.shape),
                         static_cast<float>(art.icon)};
    if (const auto found = _pictures.find(key); found != _pictures.end()) return found->second;

    const bool soft = art.shape == Art::Shape::Glow || art.shape == Art::Shape::Rays;
    const float margin = std::ceil(kArtMargin * pixelsPerUnit);
    const Vec2 wanted = shortened + 2 * margin;
    const Vec2 pixels = glm::min(wanted, soft ? kLargestSoftPicture : kLargestPicture);
    Pen pen(pixels);
    pen.Scale(pixels / wanted);
    pen.Translate(Vec2(margin));
    pen.Scale(Vec2(pixelsPerUnit));
    PaintArt(pen, art, shortened / pixelsPerUnit);

    Picture picture{Keep(pen, pixels), Vec2(margin / pixelsPerUnit)};
    // Only an axis holding exactly both ends and the middle gets a border; others stretch whole.
    // Ends of 40 and a margin of 2 make 88 pixels with borders of 43, leaving 2 to stretch.
    const Vec2 border = (ends + margin + 1.0f) * Vec2(glm::equal(pixels, 2.0f * (ends + margin) + kStretchedMiddle));
    picture.sprite.border = {border.x, border.y, border.x, border.y};
    return _pictures[key] = std::move(picture);
}

// Ends all references from GlyphOf and PictureOf; copied sprites keep their page alive.
void Atlas::ClearIfCrowded() {
    if (_pageCount > kMostPages) *this = {};
}

Sprite Atlas::Keep(const Pen& pen, Vec2Int size) {
    // Starts a new row below the tallest entry. This precedes the page test, which needs the new
    // y.
    if (_cursor.x + size.x > kPageSide) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (!_page || _cursor.y + size.y > kPageSide) {
        _page = std::make_shared<Texture>(kPageSide, kPageSide);
        _page->premultiplied = true;
        ++_pageCount;
        _cursor = {};
        _rowHeight = 0;
    }
    pen.CopyTo(*_page, _cursor);
    const Rect place = Rect::Between(_cursor, _cursor + size);
    _cursor.x += size.x + kGap;
    _rowHeight = std::max(_rowHeight, size.y + kGap);
    return {_page, place};
}

}  // namespace engine
