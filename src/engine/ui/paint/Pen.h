#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"

namespace engine {

/// Paints vector shapes on a clear sheet of its own, with y down. Filling and stroking keep the path until a new one
/// is begun; lines have round ends and corners.
class Pen {
public:
    struct Stop {
        float at;
        Color color;
    };

    explicit Pen(Vec2Int pixels);
    ~Pen();

    // Each acts on what is traced from then on.
    void Translate(Vec2 offset);
    void Scale(Vec2 factor);
    void Slant(float rightPerUp);

    Pen& Begin();
    void MoveTo(Vec2 point);
    void LineTo(Vec2 point);
    void QuadTo(Vec2 control, Vec2 point);
    void CurveTo(Vec2 first, Vec2 second, Vec2 point);
    /// Begins a path with a rounded box; the radius is limited to what fits.
    Pen& Box(const Rect& box, float radius);
    /// Begins a path from commands, each a letter and its numbers: `M`ove x y, `L`ine x y, `Q`uad cx cy x y, `C`urve
    /// with three points, `Z` to close, `O` x y r for a circle, `B`ox x y w h r, `A`rc x y r from to (degrees clockwise
    /// from the right), `S`tar x y outer inner points and `G`ear x y outer inner teeth. More numbers repeat a command.
    Pen& Path(std::string_view commands);
    /// In the current units.
    [[nodiscard]] Rect PathBounds() const;

    Pen& Fill(Color color);
    Pen& FillDown(float top, float bottom, std::initializer_list<Stop> stops);
    Pen& FillOutwards(Vec2 centre, float radius, std::initializer_list<Stop> stops);
    Pen& Stroke(Color color, float width);

    /// Writes the sheet, premultiplied, with its bottom left at `corner`.
    void CopyTo(Texture& texture, Vec2Int corner) const;

private:
    void AddBox(const Rect& box, float radius);
    void AddCommand(char command, const float* numbers);
    /// A closed shape whose corners take their distances from the centre from `radii` in turn.
    void AddRosette(Vec2 centre, std::initializer_list<float> radii, int repeats, float phase);

    struct Sheet;
    std::unique_ptr<Sheet> _sheet;
};

}  // namespace engine
