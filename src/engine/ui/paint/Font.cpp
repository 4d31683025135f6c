/*
 * Reads letter widths and outlines from font files through FreeType, in ems. `Advance` and `Trace`
 * both go through `Faces::Load`, which picks the face and leaves the letter in that face's glyph
 * slot. The slot is overwritten by the next load from the same face, so its contents must be used
 * at once.
 */
#include "engine/ui/paint/Font.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/ui/paint/Pen.h"

namespace engine {
namespace {

constexpr const char* kMainFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
/// Supplies the letters that the main face lacks, where it is installed.
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Tracer {
    template <auto Step, class... Points>
    static int Follow(const Points*... points, void* user) {
        // FreeType's y points up and the pen's points down, hence the minus sign. Returning 0 lets
        // the decomposition go on; another value would stop it.
        const auto& self = *static_cast<Tracer*>(user);
        (self.pen.*Step)(Vec2(points->x, -points->y) / self.unitsPerEm...);
        return 0;
    }

    Pen& pen;
    float unitsPerEm;
};

constexpr FT_Outline_Funcs kTraceSteps{&Tracer::Follow<&Pen::MoveTo, FT_Vector>,
                                       &Tracer::Follow<&Pen::LineTo, FT_Vector>,
                                       &Tracer::Follow<&Pen::QuadTo, FT_Vector, FT_Vector>,
                                       &Tracer::Follow<&Pen::CurveTo, FT_Vector, FT_Vector, FT_Vector>};

}  // namespace

struct Font::Faces {
    ~Faces() { FT_Done_FreeType(library); }

    /// The face whose glyph slot now holds the letter; null when it could not be loaded.
    [[nodiscard]] FT_Face Load(char32_t code) const {
        // Index 0 means that the main face lacks the letter. Without a fallback the main face is
        // used anyway and supplies its missing-glyph shape.
        const bool borrowed = FT_Get_Char_Index(main, code) == 0 && fallback != nullptr;
        FT_Face face = borrowed ? fallback : main;
        // Unscaled loading gives font units, so no pixel size has to be set first and dividing by
        // `units_per_EM` yields ems: 600 of 1000 units is 0.6.
        return FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0 ? face : nullptr;
    }

    FT_Library library = nullptr;
    FT_Face main = nullptr;
    FT_Face fallback = nullptr;
    std::unordered_map<char32_t, float> advances;
};

Font::Font() : _faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&_faces->library) != 0 || FT_New_Face(_faces->library, kMainFile, 0, &_faces->main) != 0) {
        throw std::runtime_error(std::string("cannot load the font ") + kMainFile + "; install fonts-quicksand");
    }
    if (FT_New_Face(_faces->library, kFallbackFile, 0, &_faces->fallback) != 0) _faces->fallback = nullptr;
}

Font::~Font() = default;

float Font::Advance(char32_t code) {
    if (code < ' ') return 0;
    // A new entry starts at 0, so a letter that fails to load keeps a width of 0 and is not tried
    // again.
    const auto [entry, isNew] = _faces->advances.try_emplace(code);
    if (FT_Face face = isNew ? _faces->Load(code) : nullptr) {
        entry->second = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    }
    return entry->second;
}

void Font::Trace(char32_t code, Pen& pen) {
    FT_Face face = _faces->Load(code);
    if (face == nullptr) return;
    Tracer tracer{pen, static_cast<float>(face->units_per_EM)};
    FT_Outline_Decompose(&face->glyph->outline, &kTraceSteps, &tracer);
}

}  // namespace engine
