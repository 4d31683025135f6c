/*
 * Sets text as glyphs placed in a room. `ParseText` yields letters, `BreakLines` groups them, and
 * under `shrinkToFit` letters that take too much room are made smaller and broken anew. Each
 * `Line` is a span into the letter vector of `Set`, which must outlive the lines and keep its
 * elements in place; the glyphs are copies.
 */
#include "engine/ui/TextBlock.h"

#include <span>

#include "engine/core/Global.h"
#include "engine/ui/paint/Font.h"

namespace engine {
namespace {

// In ems. The baseline puts capitals in the middle of their line.
constexpr float kLineHeight = 1.16f;
constexpr float kBaselineDepth = 0.92f;
constexpr float kOutlineTracking = 0.035f;

constexpr float kShrinkStep = 0.94f;
constexpr int kMostShrinkSteps = 20;

struct Line {
    std::span<const Letter> letters;
    float width = 0;
    float fontSize = 0;
};

float AdvanceOf(const Letter& letter, const TextFormat& format) {
    return (Global<Font>().Advance(letter.code) + (format.outline || letter.bold ? kOutlineTracking : 0)) * letter.size;
}

/// How many letters the first line has. A word is split only when it is too long for a line and may not shrink.
size_t LineLength(std::span<const Letter> letters, const TextFormat& format, float maxWidth) {
    float width = 0;
    size_t lastSpace = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code == '\n') return i;
        if (letters[i].code == ' ') lastSpace = i;
        width += AdvanceOf(letters[i], format);
        // The first letter stays even when too wide; otherwise `BreakLines` would never advance.
        if (!format.wrap || width <= maxWidth || i == 0) continue;
        // With letters 10 wide and a limit of 35, `ab cd` overflows at `c` and breaks at the
        // space, giving `ab` and `cd`.
        if (lastSpace > 0) return lastSpace;
        // Under `shrinkToFit` the word runs on too wide, which is what makes `Set` shrink it.
        if (!format.shrinkToFit) return i;
    }
    return letters.size();
}

std::vector<Line> BreakLines(std::span<const Letter> letters, const TextFormat& format, float maxWidth) {
    std::vector<Line> lines;
    while (!letters.empty()) {
        // Starting from the first letter's size, a line left empty by a newline still has that
        // newline's height.
        Line line{letters.first(LineLength(letters, format, maxWidth)), 0, letters.front().size};
        for (const Letter& letter : line.letters) {
            line.width += AdvanceOf(letter, format);
            line.fontSize = std::max(line.fontSize, letter.size);
        }
        lines.push_back(line);
        letters = letters.subspan(line.letters.size());
        if (!letters.empty() && (letters[0].code == ' ' || letters[0].code == '\n')) letters = letters.subspan(1);
    }
    return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines) {
    Vec2 size(0);
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.fontSize * kLineHeight};
    return size;
}

}  // namespace

TextBlock TextBlock::Set(std::string_view text, const TextFormat& format, Vec2 room) {
    std::vector<Letter> letters = ParseText(text, format.fontSize, format.richText);
    std::vector<Line> lines = BreakLines(letters, format, room.x);
    // Twenty steps of 0.94 leave about 29% of the size; text still too large then overflows the
    // room.
    for (int step = 0; format.shrinkToFit && step < kMostShrinkSteps; ++step) {
        if (glm::all(glm::lessThanEqual(SizeOf(lines), room))) break;
        for (Letter& letter : letters) letter.size *= kShrinkStep;
        lines = BreakLines(letters, format, room.x);
    }

    TextBlock block{.size = SizeOf(lines)};
    // Room 100, block 60 and alignment 0.5 give 40 * 0.5 + 60 = 80, so the block spans 20 to 80.
    float top = (room.y - block.size.y) * format.alignment.y + block.size.y;
    for (const Line& line : lines) {
        Vec2 pen((room.x - line.width) * format.alignment.x, top - line.fontSize * kBaselineDepth);
        for (const Letter& letter : line.letters) {
            if (letter.code > ' ') block.glyphs.push_back({letter, pen});
            pen.x += AdvanceOf(letter, format);
        }
        top -= line.fontSize * kLineHeight;
    }
    return block;
}

}  // namespace engine
