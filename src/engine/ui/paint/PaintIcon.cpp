/*
 * Draws the interface's icons from short path strings, in one colour with a dark outline.
 * `DrawingOf` looks up the strings and `PaintIcon` paints them in layers: a lowered ink
 * silhouette, the ink silhouette in place, the coloured shape and finally the ink details. The
 * order matters, since the visible outline is just the ink that the coloured layer leaves
 * uncovered. The pen is left scaled to the icon's grid.
 */
#include "engine/ui/paint/PaintArt.h"
#include "engine/ui/paint/Pen.h"

namespace engine {
namespace {

/// Paths as `Pen::Path` reads them, on a grid of 100 by 100.
struct Drawing {
    // Parts left out of an entry stay empty and paint nothing, so an icon may consist of a body or
    // lines alone.
    std::string_view body;
    /// Strokes in the icon's colour.
    std::string_view lines;
    float lineWidth = 9;
    /// Filled and stroked in ink, over the rest.
    std::string_view inkBody;
    std::string_view inkLines;
};

constexpr float kGrid = 100;
// Width of the stroke laid over the body's own edge. Together with the pen's round joins it
// softens sharp corners, and it makes the coloured body 2.5 grid units larger than its path.
constexpr float kRounding = 5;
constexpr float kOutline = 5.5f;
constexpr float kShadowDrop = 2.5f;

// The ink reaches 8 grid units beyond a body's path, 2.5 from rounding and 5.5 from the outline,
// and the shadow adds 2.5 below. New paths need that much room inside the grid to keep their
// outline within the icon's square.
Drawing DrawingOf(Icon icon) {
    switch (icon) {
        case Icon::None:
        case Icon::Count: return {};
        // Eight teeth with corners at 41 and gaps at 30. The hub is an ink disc on top, not a hole
        // in the body.
        case Icon::Gear: return {.body = "G 50 50 41 30 8", .inkBody = "O 50 50 13"};
        case Icon::Skip:
            return {
                .body = "M 10 24 L 42 50 10 76 Z M 45 24 L 77 50 45 76 Z", .lines = "M 86 25 L 86 75", .lineWidth = 10};
        case Icon::Shirt:
            return {.body = "M 34 16 Q 50 32 66 16 L 91 31 81 50 71 45 71 85 29 85 29 45 19 50 9 31 Z",
                    .inkBody = "S 50 57 11 5 5"};
        case Icon::Jump:
            return {
                .body = "M 50 10 L 84 47 64 47 64 69 36 69 36 47 16 47 Z", .lines = "M 37 87 L 63 87", .lineWidth = 8};
        case Icon::Slap: return {.body = "S 50 50 42 23 8"};
        case Icon::Close: return {.lines = "M 26 26 L 74 74 M 74 26 L 26 74", .lineWidth = 19};
        case Icon::Play: return {.body = "M 28 17 L 83 50 28 83 Z"};
        case Icon::Video: return {.body = "B 10 22 80 56 13", .inkBody = "M 40 34 L 67 50 40 66 Z"};
        case Icon::Home:
            return {.body = "M 50 12 L 90 49 77 49 77 85 23 85 23 49 10 49 Z", .inkBody = "B 41 58 18 34 7"};
        case Icon::Music:
            return {.body = "O 27 75 12 70 67 12 M 38 23 L 81 13 81 27 38 37 Z",
                    .lines = "M 37 25 L 37 75 M 80 16 L 80 67"};
        case Icon::Sound:
            // The five numbers after the first arc make a second one without repeating the letter.
            // Both arcs span zero degrees, which is to the right.
            return {.body = "M 10 38 L 26 38 47 19 47 81 26 62 10 62 Z",
                    .lines = "A 50 50 19 -42 42 50 50 37 -48 48",
                    .lineWidth = 8};
        case Icon::Vibration:
            return {.body = "B 33 14 34 72 6",
                    .lines = "M 17 30 L 10 40 17 50 10 60 17 70 M 83 30 L 90 40 83 50 90 60 83 70",
                    .lineWidth = 6,
                    .inkBody = "B 38 23 24 46 3 O 50 78 4"};
        case Icon::Lock:
            return {.body = "B 21 46 58 41 8",
                    .lines = "M 33 46 L 33 32 C 33 8 67 8 67 32 L 67 46",
                    .lineWidth = 10,
                    .inkBody = "O 50 62 8 B 46 62 8 17 4"};
        case Icon::Check: return {.lines = "M 19 53 L 40 74 81 27", .lineWidth = 19};
        // Five points reach out to 43 and the notches between them to 22. The first points
        // straight up, to (50, 11).
        case Icon::Star: return {.body = "S 50 54 43 22 5"};
        case Icon::Gift:
            // Box and lid meet at y = 52 and merge into one coloured shape, so the ink line at 55
            // draws the seam and the two upright lines draw the ribbon.
            return {.body = "B 20 52 60 35 4 13 35 74 17 3",
                    .lines = "M 50 33 C 20 36 26 -4 50 31 C 74 -4 80 36 50 33",
                    .lineWidth = 7,
                    .inkLines = "M 14 55 L 86 55 M 42 34 L 42 89 M 58 34 L 58 89"};
        case Icon::Swap:
            // The second arrow is the first turned by half a turn about (50, 50): (88, 30) becomes
            // (12, 70). Change both together to keep them matched.
            return {.body = "M 66 12 L 88 30 66 48 Z M 34 52 L 12 70 34 88 Z",
                    .lines = "M 19 42 Q 20 30 36 30 L 66 30 M 81 58 Q 80 70 64 70 L 34 70",
                    .lineWidth = 13};
        case Icon::Wing:
            return {.body = "M 12 72 C 10 30 48 28 90 14 Q 92 34 75 42 Q 84 56 62 62 Q 66 76 44 76 Q 24 92 12 72 Z",
                    .inkLines = "M 78 43 Q 64 48 50 48 M 64 64 Q 52 65 40 62"};
        case Icon::Bolt: return {.body = "M 60 9 L 21 56 45 56 39 91 79 42 55 42 Z"};
        case Icon::Shield:
            return {.body = "M 50 11 Q 66 22 84 22 C 86 60 74 78 50 90 C 26 78 14 60 16 22 Q 34 22 50 11 Z",
                    .inkBody = "S 50 50 19 9 5"};
        case Icon::Fish:
            return {.body = "M 28 46 C 44 16 80 22 92 50 C 80 78 44 84 28 54 L 9 70 Q 16 50 9 30 Z",
                    .inkBody = "O 73 45 5",
                    .inkLines = "M 59 38 Q 52 50 59 62"};
        // Control points may lie outside the grid, since the curve is only pulled towards them:
        // halfway along the left side x is 14.75, although one control is at -16.
        case Icon::Heart: return {.body = "M 50 85 C -16 44 22 -4 50 32 C 78 -4 116 44 50 85 Z"};
        case Icon::ArrowLeft: return {.body = "M 12 50 L 48 16 48 37 86 37 86 63 48 63 48 84 Z"};
        case Icon::ArrowRight: return {.body = "M 88 50 L 52 16 52 37 14 37 14 63 52 63 52 84 Z"};
        case Icon::ArrowUp: return {.body = "M 50 12 L 16 48 37 48 37 86 63 86 63 48 84 48 Z"};
        case Icon::ArrowDown: return {.body = "M 50 88 L 16 52 37 52 37 14 63 14 63 52 84 52 Z"};
        case Icon::Hand:
            // Two overlapping boxes, a raised finger and a palm, fill as one shape because they
            // are traced in the same direction. The ink lines divide the palm into fingers.
            return {.body = "B 35 9 12 60 6 35 40 48 48 15",
                    .lines = "M 19 56 L 42 80",
                    .lineWidth = 16,
                    .inkLines = "M 52 38 L 52 54 M 63 39 L 63 54 M 74 40 L 74 54"};
        case Icon::WifiOff:
            // The arcs centre on 270 degrees, straight up. The ink line runs beside the coloured
            // slash and sets it off from the arcs.
            return {.body = "O 50 77 6",
                    .lines = "A 50 80 26 228 312 50 80 51 226 314 M 22 16 L 80 84",
                    .lineWidth = 10,
                    .inkLines = "M 32 16 L 84 77"};
        case Icon::Web:
            return {.lines =
                        "M 50 9 L 50 91 M 14 30 L 86 70 M 86 30 L 14 70 M 50 17 Q 60 33 79 34 Q 69 50 79 66 "
                        "Q 60 67 50 83 Q 40 67 21 66 Q 31 50 21 34 Q 40 33 50 17 S 50 50 15 12 6",
                    .lineWidth = 5};
        case Icon::Trophy:
            return {
                .body = "M 29 14 L 71 14 C 73 46 64 58 54 61 L 54 77 46 77 46 61 C 36 58 27 46 29 14 Z B 31 78 38 9 3",
                .lines = "M 29 22 L 12 22 Q 12 46 35 50 M 71 22 L 88 22 Q 88 46 65 50",
                .lineWidth = 7,
                .inkBody = "S 50 35 12 5.5 5"};
        case Icon::Flag:
            return {.body = "M 24 17 C 44 6 60 30 85 17 L 85 54 C 60 67 44 43 24 54 Z", .lines = "M 22 13 L 22 88"};
        case Icon::Wrench:
            return {.body = "M 72 12 L 57 27 60 40 73 43 88 28 C 96 52 72 66 53 57 L 43 47 C 34 28 48 4 72 12 Z",
                    .lines = "M 50 50 L 20 80",
                    .lineWidth = 19,
                    .inkBody = "O 21 79 4"};
    }
    // Reached by a value that has no case, which then paints nothing.
    return {};
}

}  // namespace

void PaintIcon(Pen& pen, Icon icon, Color color, float side) {
    const Drawing drawing = DrawingOf(icon);
    const auto silhouette = [&](Color paint, float grown) {
        pen.Path(drawing.body).Fill(paint).Stroke(paint, kRounding + 2 * grown);
        pen.Path(drawing.lines).Stroke(paint, drawing.lineWidth + 2 * grown);
    };
    pen.Scale(Vec2(side / kGrid));
    // Moves the first silhouette down and must be undone exactly before the next one. The scale is
    // already set, so the shift is in grid units: at a side of 40 it is 2.5 * 0.4 = 1.
    pen.Translate({0, kShadowDrop});
    silhouette(palette::kInk, kOutline);
    pen.Translate({0, -kShadowDrop});
    silhouette(palette::kInk, kOutline);
    silhouette(color, 0);
    pen.Path(drawing.inkBody).Fill(palette::kInk);
    pen.Path(drawing.inkLines).Stroke(palette::kInk, kOutline - 1);
}

}  // namespace engine
