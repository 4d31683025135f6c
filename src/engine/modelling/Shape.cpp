/*
 * Turns one recorded primitive into vertices and appends its copies to a mesh. The chaining
 * setters only store values. `AppendTo` calls `Generate` once, which runs the surface function and
 * then colours, roughens and facets the result in that order, and then places the same mesh for
 * each copy and its reflection. Colour and roughness are thus worked out in the shape's own space,
 * before its scale, turn and frame apply.
 */
#include "engine/modelling/Shape.h"

#include <limits>

#include "engine/modelling/Surfaces.h"

namespace engine {
namespace {

constexpr float kFineDetail = 0.6f;

/// Each part is -1 to 1. Depends on the place alone, so that vertices which coincide stay together.
Vec3 Noise(Vec3 position, int seed) {
    // Rounds to cells of about 1 cm (1 / 97.3 m), so tiny rounding differences between coinciding
    // vertices rarely give them different offsets.
    const Vec3Int cell(glm::round(position * 97.3f));
    auto state = static_cast<uint32_t>(seed);
    const auto stir = [&state](int value) {
        state = (state ^ static_cast<uint32_t>(value)) * 2654435761u + 1;
        state ^= state >> 15;
        return static_cast<float>(state & 0xFFFF) / 0x7FFF - 1;
    };
    for (int axis = 0; axis < 3; ++axis) stir(cell[axis]);
    return {stir(1), stir(2), stir(3)};
}

}  // namespace

Shape& Shape::Turn(Quat rotation) {
    // The new turn goes on the left, so it acts after the earlier ones and about the unturned
    // axes.
    _rotation = rotation * _rotation;
    return *this;
}

Shape& Shape::Scale(Vec3 factors) {
    _scale *= factors;
    return *this;
}

Shape& Shape::Mirror(std::optional<uint8_t> joint) {
    _mirrorJoint = joint.value_or(_joint);
    return *this;
}

Shape& Shape::Around(int count) {
    _copies = count;
    return *this;
}

Shape& Shape::Gradient(Color far, Vec3 axis) {
    _gradient = {far, axis};
    return *this;
}

Shape& Shape::Paint(std::function<Color(Vec3, Vec3)> paint) {
    _paint = std::move(paint);
    return *this;
}

Shape& Shape::Glow(float glow) {
    _glow = glow;
    return *this;
}

Shape& Shape::Sway(float metres) {
    _sway = metres;
    return *this;
}

Shape& Shape::Sides(int sides) {
    _sides = sides;
    return *this;
}

Shape& Shape::Fine() {
    _fine = true;
    return *this;
}

Shape& Shape::Faceted() {
    _faceted = true;
    return *this;
}

Shape& Shape::Roughen(float metres, int seed) {
    _roughness = metres;
    _seed = seed;
    return *this;
}

void Shape::Colour(Mesh& mesh) const {
    // Without a gradient both ends have the shape's own colour, so the blend below changes
    // nothing.
    const auto [far, axis] = _gradient.value_or(std::pair(_color, kUp));
    float low = std::numeric_limits<float>::max();
    float high = -low;
    for (const Vertex& vertex : mesh.vertices) {
        low = std::min(low, Dot(vertex.position, axis));
        high = std::max(high, Dot(vertex.position, axis));
    }
    for (Vertex& vertex : mesh.vertices) {
        vertex.color = _paint ? _paint(vertex.position, vertex.normal)
                              : Lerp(_color, far, InverseLerp(low, high, Dot(vertex.position, axis)));
    }
}

Mesh Shape::Generate(float detail) const {
    const int sides = static_cast<int>(std::lround(static_cast<float>(_sides) * detail));
    // Scaling down stops at 4 sides, or at 3 for a shape that asked for 3: 6 sides at detail 0.5
    // would give 3 and get 4.
    Mesh mesh = _surface(std::max({3, std::min(_sides, 4), sides}));
    Colour(mesh);
    if (_roughness > 0) {
        for (Vertex& vertex : mesh.vertices) vertex.position += Noise(vertex.position, _seed) * _roughness;
    }
    if (_glow > 0) mesh.SetGlow(_glow);
    if (_sway > 0) mesh.SetSway(_sway);
    // Comes last because the flat normals must be taken from the roughened positions.
    return _faceted ? surfaces::Faceted(mesh) : mesh;
}

void Shape::AppendTo(Mesh& target, float detail) const {
    if (_fine && detail < kFineDetail) return;
    const Mesh mesh = Generate(detail);
    const Mat4 reflection = Compose(kZero, kNoRotation, {-1, 1, 1});
    for (int copy = 0; copy < _copies; ++copy) {
        const Quat about = Euler(0, 360.0f * static_cast<float>(copy) / static_cast<float>(_copies), 0);
        // Position and rotation both turn about the frame's y axis, so each copy keeps facing the
        // axis in the same way; 4 copies stand at 0, 90, 180 and 270 degrees.
        const Mat4 placed = Compose(about * _position, about * _rotation, _scale);
        target.Append(mesh, Mesh::Placement{_frame * placed, kWhite, _joint, _slot});
        if (!_mirrorJoint) continue;
        // The reflection sits between frame and placing, which puts the mirror plane at x = 0 of
        // the frame, wherever the frame itself is.
        target.Append(mesh, Mesh::Placement{_frame * reflection * placed, kWhite, _mirrorJoint, _slot});
    }
}

}  // namespace engine
