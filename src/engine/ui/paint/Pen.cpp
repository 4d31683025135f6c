/*
 * Wraps a cairo image and context as a small drawing tool and copies the result into a texture. A
 * path is built first, by `Box`, `Path` or single steps, and then painted; fills and strokes keep
 * it, so calls can be chained on one outline. `Begin`, `Box` and `Path` drop the previous path,
 * while the other steps add to it. Points are fixed under the transform in force when they are
 * added, and later transforms do not move them.
 */
#include "engine/ui/paint/Pen.h"

#include <charconv>
#include <cstring>
#include <stdexcept>

#include <cairo.h>

namespace engine {
namespace {

size_t ArgumentCount(char command) {
    constexpr std::string_view kCommands = "ZMLOQBASGC";
    // Runs parallel to `kCommands`, letter by letter. The largest count must not exceed the array
    // of six numbers in `Path`.
    constexpr size_t kCounts[] = {0, 2, 2, 3, 4, 5, 5, 5, 5, 6};
    const size_t index = kCommands.find(command);
    if (index == std::string_view::npos) throw std::invalid_argument(std::string("no path command ") + command);
    return kCounts[index];
}

void FillWith(cairo_t* cairo, cairo_pattern_t* gradient, std::initializer_list<Pen::Stop> stops) {
    for (const auto& [at, color] : stops)
        cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
    cairo_set_source(cairo, gradient);
    cairo_fill_preserve(cairo);
    // The context holds its own reference to its source, so this gives up only the one received
    // from the caller, who must not use the gradient again.
    cairo_pattern_destroy(gradient);
}

}  // namespace

struct Pen::Sheet {
    explicit Sheet(Vec2Int pixels)
        : size(pixels),
          surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y)),
          cairo(cairo_create(surface)) {}
    ~Sheet() {
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }

    // Initialised in the order declared: the surface needs the size, and the context needs the
    // surface.
    Vec2Int size;
    cairo_surface_t* surface;
    cairo_t* cairo;
};

Pen::Pen(Vec2Int pixels) : _sheet(std::make_unique<Sheet>(pixels)) {
    cairo_set_line_cap(_sheet->cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_sheet->cairo, CAIRO_LINE_JOIN_ROUND);
}

Pen::~Pen() = default;

void Pen::Translate(Vec2 offset) {
    cairo_translate(_sheet->cairo, offset.x, offset.y);
}

void Pen::Scale(Vec2 factor) {
    cairo_scale(_sheet->cairo, factor.x, factor.y);
}

void Pen::Slant(float rightPerUp) {
    // Shifts x by -`rightPerUp` * y. With y down, a point 10 above the baseline is at y = -10, so
    // a slant of 0.2 moves it 2 to the right while the baseline stays put.
    const cairo_matrix_t shear{1, 0, -rightPerUp, 1, 0, 0};
    cairo_transform(_sheet->cairo, &shear);
}

Pen& Pen::Begin() {
    cairo_new_path(_sheet->cairo);
    return *this;
}

void Pen::MoveTo(Vec2 point) {
    cairo_move_to(_sheet->cairo, point.x, point.y);
}

void Pen::LineTo(Vec2 point) {
    cairo_line_to(_sheet->cairo, point.x, point.y);
}

void Pen::QuadTo(Vec2 control, Vec2 point) {
    // Cairo has only cubic curves, so both controls are placed two thirds of the way to the single
    // one: from 0 by way of 30 to 60 gives 20 and 40. A current point is required, since the curve
    // starts there.
    glm::dvec2 from;
    cairo_get_current_point(_sheet->cairo, &from.x, &from.y);
    CurveTo(Lerp(Vec2(from), control, 2.0f / 3), Lerp(point, control, 2.0f / 3), point);
}

void Pen::CurveTo(Vec2 first, Vec2 second, Vec2 point) {
    cairo_curve_to(_sheet->cairo, first.x, first.y, second.x, second.y, point.x, point.y);
}

Pen& Pen::Box(const Rect& box, float radius) {
    Begin().AddBox(box, radius);
    return *this;
}

void Pen::AddBox(const Rect& box, float radius) {
    if (box.width <= 0 || box.height <= 0) return;
    // Half the shorter side is the limit, so an oversized radius gives a pill, or a circle when
    // the box is square.
    radius = std::clamp(radius, 0.0f, std::min(box.width, box.height) / 2);
    const Vec2 low = box.Min() + radius;
    const Vec2 high = box.Max() - radius;
    // Without a new sub-path cairo would draw a line from the last point to the first arc. The
    // sides need no calls, because cairo joins one arc to the next with a straight line.
    cairo_new_sub_path(_sheet->cairo);
    float angle = 0;
    for (const Vec2 centre : {high, Vec2(low.x, high.y), low, Vec2(high.x, low.y)}) {
        cairo_arc(_sheet->cairo, centre.x, centre.y, radius, angle, angle + kPi / 2);
        angle += kPi / 2;
    }
    cairo_close_path(_sheet->cairo);
}

void Pen::AddRosette(Vec2 centre, std::initializer_list<float> radii, int repeats, float phase) {
    const size_t corners = radii.size() * repeats;
    cairo_new_sub_path(_sheet->cairo);
    for (size_t i = 0; i < corners; ++i) {
        // Angle 0 points straight up and the corners run clockwise. Two radii repeated 5 times
        // give 10 corners, 36 degrees apart. A phase of -0.5 puts the top midway between the first
        // two corners, which centres a flat tooth there.
        const float angle = 2 * kPi * (static_cast<float>(i) + phase) / static_cast<float>(corners);
        LineTo(centre + Vec2(std::sin(angle), -std::cos(angle)) * radii.begin()[i % radii.size()]);
    }
    cairo_close_path(_sheet->cairo);
}

void Pen::AddCommand(char command, const float* n) {
    const Vec2 point(n[0], n[1]);
    switch (command) {
        case 'M': return MoveTo(point);
        case 'L': return LineTo(point);
        case 'Q': return QuadTo(point, {n[2], n[3]});
        case 'C': return CurveTo(point, {n[2], n[3]}, {n[4], n[5]});
        case 'O': return AddBox(Rect::Between(point - n[2], point + n[2]), n[2]);
        case 'B': return AddBox({n[0], n[1], n[2], n[3]}, n[4]);
        case 'S': return AddRosette(point, {n[2], n[3]}, static_cast<int>(n[4]), 0.0f);
        case 'G': return AddRosette(point, {n[2], n[2], n[3], n[3]}, static_cast<int>(n[4]), -0.5f);
        case 'A':
            cairo_new_sub_path(_sheet->cairo);
            // Takes degrees, clockwise from the right because y points down. The new sub-path
            // above keeps the arc apart from what came before.
            return cairo_arc(_sheet->cairo, point.x, point.y, n[2], Radians(n[3]), Radians(n[4]));
        default: return cairo_close_path(_sheet->cairo);
    }
}

Pen& Pen::Path(std::string_view commands) {
    Begin();
    std::array<float, 6> numbers{};
    size_t count = 0;
    char command = 'M';
    for (const char* next = commands.begin(); next != commands.end();) {
        if (*next == ' ') {
            ++next;
            continue;
        }
        // Spaces are skipped by hand because `from_chars` does not accept them; it also ignores
        // the locale, so a point is the decimal sign everywhere. When nothing could be read, the
        // character is taken as a command letter.
        const char* end = std::from_chars(next, commands.end(), numbers.at(count)).ptr;
        if (end == next) {
            command = *next++;
            count = 0;
        } else {
            next = end;
            ++count;
        }
        // A full group runs at once and the letter stays in force, so "L 10 0 10 10" draws two
        // lines and a repeated `M` moves again. `Z` needs no numbers and runs as soon as it is
        // read. An unfinished group at the end is dropped without an error.
        if (count < ArgumentCount(command)) continue;
        AddCommand(command, numbers.data());
        count = 0;
    }
    return *this;
}

Rect Pen::PathBounds() const {
    glm::dvec2 low;
    glm::dvec2 high;
    // Covers the path alone, without the width of a stroke, in the units of the current transform.
    cairo_path_extents(_sheet->cairo, &low.x, &low.y, &high.x, &high.y);
    return Rect::Between(low, high);
}

Pen& Pen::Fill(Color color) {
    cairo_set_source_rgba(_sheet->cairo, color.r, color.g, color.b, color.a);
    cairo_fill_preserve(_sheet->cairo);
    return *this;
}

Pen& Pen::FillDown(float top, float bottom, std::initializer_list<Stop> stops) {
    FillWith(_sheet->cairo, cairo_pattern_create_linear(0, top, 0, bottom), stops);
    return *this;
}

Pen& Pen::FillOutwards(Vec2 centre, float radius, std::initializer_list<Stop> stops) {
    FillWith(_sheet->cairo, cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
    return *this;
}

Pen& Pen::Stroke(Color color, float width) {
    cairo_set_source_rgba(_sheet->cairo, color.r, color.g, color.b, color.a);
    // The width is measured in the current transform's units and centred on the path, so half of
    // it falls outside.
    cairo_set_line_width(_sheet->cairo, width);
    cairo_stroke_preserve(_sheet->cairo);
    return *this;
}

void Pen::CopyTo(Texture& texture, Vec2Int corner) const {
    // Cairo may still hold back drawing, so it must be flushed before the pixels are read
    // directly.
    cairo_surface_flush(_sheet->surface);
    const uint8_t* data = cairo_image_surface_get_data(_sheet->surface);
    const ptrdiff_t stride = cairo_image_surface_get_stride(_sheet->surface);
    const std::span<Pixel> pixels = texture.Edit();
    for (int y = 0; y < _sheet->size.y; ++y) {
        // Rows are copied in reverse, so the image's bottom row lands at `corner.y`. The stride
        // comes from cairo because rows may be padded. The whole sheet must fit in the texture at
        // `corner`, since `subspan` does not check this.
        const uint8_t* source = data + (_sheet->size.y - 1 - y) * stride;
        for (Pixel& pixel : pixels.subspan((corner.y + y) * texture.Width() + corner.x, _sheet->size.x)) {
            uint32_t argb = 0;
            std::memcpy(&argb, source, sizeof(argb));
            source += sizeof(argb);
            // Cairo stores a pixel as one native 32-bit number with alpha on top, so shifting
            // works in either byte order. The colours stay premultiplied by alpha, as cairo keeps
            // them.
            pixel = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
        }
    }
}

}  // namespace engine
