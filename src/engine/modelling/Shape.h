#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// One primitive of a `ModelBuilder`, adjusted by chaining. Its own space has the origin at the point that it was
/// placed by: its centre, its base or its start.
class Shape {
public:
    // Placing. Turning and scaling are about the shape's own origin, and scaling comes first.
    Shape& Turn(float x, float y, float z) { return Turn(Euler(x, y, z)); }
    Shape& Turn(Quat rotation);
    Shape& Scale(Vec3 factors);
    /// Adds a copy reflected in the plane x = 0 of the builder's frame; `joint` is the one that the copy follows.
    Shape& Mirror(std::optional<uint8_t> joint = {});
    /// Makes it `count` copies, spread evenly about the y axis of the builder's frame.
    Shape& Around(int count);

    // Colour.
    /// Blends from the shape's colour at one end to `far` at the other, along an axis of its own space.
    Shape& Gradient(Color far, Vec3 axis = kUp);
    /// Colours each vertex by its position and normal in the shape's own space.
    Shape& Paint(std::function<Color(Vec3 position, Vec3 normal)> paint);
    Shape& Glow(float glow = 1);
    /// Bends in the wind, by `metres` at its top.
    Shape& Sway(float metres);

    // Form.
    /// The number of segments round it at a detail of 1, in place of one that suits its size. For a box: 8 gives the
    /// usual two strips to an edge, 4 a plain bevel.
    Shape& Sides(int sides);
    /// Left out below a detail of 0.6.
    Shape& Fine();
    /// Flat faces, for rocks and crystals.
    Shape& Faceted();
    /// Moves each vertex by up to `metres` along each axis, the same way for the same seed.
    Shape& Roughen(float metres, int seed = 0);

private:
    friend class ModelBuilder;

    void AppendTo(Mesh& target, float detail) const;
    [[nodiscard]] Mesh Generate(float detail) const;
    void Colour(Mesh& mesh) const;

    std::function<Mesh(int sides)> _surface;
    int _sides = 0;
    Mat4 _frame{1};
    Vec3 _position = kZero;
    Quat _rotation = kNoRotation;
    Vec3 _scale = kOne;
    /// For an ellipsoid and its spots.
    Vec3 _radii = kZero;
    float _spotLift = 1;
    uint8_t _joint = 0;
    std::optional<uint8_t> _mirrorJoint;
    int _copies = 1;

    Color _color;
    std::optional<std::pair<Color, Vec3>> _gradient;
    std::function<Color(Vec3, Vec3)> _paint;
    size_t _slot = 0;
    float _glow = 0;
    float _sway = 0;
    float _roughness = 0;
    int _seed = 0;
    bool _fine = false;
    bool _faceted = false;
};

}  // namespace engine
