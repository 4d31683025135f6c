/*
 * Generates the vertices, normals and triangles of the basic surfaces, in the shape's own space.
 * Round solids are described as a list of rings, a radius and height with a normal each, which
 * `Revolve` sweeps about y; the rounded box, tube, cap and cushion give their vertices straight to
 * `AddGrid`. Both ways end in `Face`, which drops triangles without area and picks the winding
 * from the normals. Generators can therefore collapse or double whole rows to close or crease a
 * surface, as long as their normals point outwards.
 */
#include "engine/modelling/Surfaces.h"

#include <stdexcept>

namespace engine::surfaces {
namespace {

// About 62 degrees: a profile that turns more sharply than this gets a hard edge.
constexpr float kCreaseCosine = 0.47f;
/// The widest ring of a cap, so that its chords stay close to the sphere.
constexpr float kCapRingDegrees = 20;

struct Ring {
    Vec2 point;
    Vec2 normal;
};

float Fraction(size_t step, size_t steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Adds the triangle with its front on the side of its normals, unless it has no area.
void Face(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = mesh.vertices;
    const Vec3 area = Cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Removes what collapsed rows leave behind, such as one triangle of each pair at a pole or the
    // strip between two rings at the same place.
    if (SqrLength(area) < 1e-15f) return;
    if (Dot(area, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    mesh.AddTriangle(a, b, c);
}

/// A sheet of `rows` by `columns` vertices, each given by `at(row, column)`.
template <class At>
void AddGrid(Mesh& mesh, size_t rows, size_t columns, bool closed, At at) {
    // Indices count from here, so that several grids can go into one mesh.
    const size_t first = mesh.vertices.size();
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) mesh.AddVertex(at(row, column));
    }
    const auto index = [&](size_t row, size_t column) {
        // The remainder joins the column after the last to column 0, which closes the sheet
        // without a doubled seam.
        return static_cast<uint32_t>(first + row * columns + column % columns);
    };
    for (size_t row = 0; row + 1 < rows; ++row) {
        for (size_t column = 0; column < (closed ? columns : columns - 1); ++column) {
            Face(mesh, index(row, column), index(row + 1, column), index(row + 1, column + 1));
            Face(mesh, index(row, column), index(row + 1, column + 1), index(row, column + 1));
        }
    }
}

Mesh Revolve(const std::vector<Ring>& rings, int sides) {
    Mesh mesh;
    AddGrid(mesh, rings.size(), sides, true, [&](size_t row, size_t column) {
        const Vec2 out = OnCircle(2 * kPi * Fraction(column, sides));
        // Column 0 points along +z, and a quarter of the way round is +x.
        const auto turned = [out](Vec2 v) { return Vec3(v.x * out.y, v.y, v.x * out.x); };
        const Vec2 point = rings[row].point;
        // The cosine of a right angle is not quite 0 in floats. Snapping it puts all vertices of a
        // pole at one point, where `Face` can recognise the empty triangles.
        return Vertex{.position = turned({point.x < 1e-5f ? 0 : point.x, point.y}),
                      .normal = turned(rings[row].normal)};
    });
    return mesh;
}

void AddArc(std::vector<Ring>& rings, Vec2 centre, float radius, float fromRadians, float toRadians, int steps) {
    // Both ends are included, so `steps` segments give `steps + 1` rings.
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = OnCircle(Lerp(fromRadians, toRadians, Fraction(step, steps)));
        rings.push_back({centre + normal * radius, normal});
    }
}

}  // namespace

Mesh Lathe(std::span<const Vec2> profile, int sides) {
    if (profile.size() < 2) throw std::invalid_argument("A lathe needs at least two points");
    const auto normalAfter = [&](size_t i) {
        const Vec2 along = Normalized(profile[i + 1] - profile[i]);
        // The right-hand side of the direction of travel: going up, (0, 1), gives (1, 0), away
        // from the axis. A profile listed the other way round would be inside out.
        return Vec2(along.y, -along.x);
    };
    std::vector<Ring> rings;
    for (size_t i = 0; i < profile.size(); ++i) {
        const Vec2 before = normalAfter(i == 0 ? 0 : i - 1);
        const Vec2 after = normalAfter(std::min(i, profile.size() - 2));
        // A right angle has a dot of 0 and gets two rings, one for each normal; a 45 degree bevel
        // has 0.71 and shares one averaged normal. The end points compare a segment with itself,
        // so they stay single.
        if (glm::dot(before, after) < kCreaseCosine) {
            rings.insert(rings.end(), {{profile[i], before}, {profile[i], after}});
        } else {
            rings.push_back({profile[i], Normalized(before + after)});
        }
    }
    return Revolve(rings, sides);
}

Mesh Sphere(int sides) {
    std::vector<Ring> rings;
    AddArc(rings, {0, 0}, 1, -kPi / 2, kPi / 2, std::max(3, (sides + 2) / 2));
    return Revolve(rings, sides);
}

Mesh Capsule(float bottomRadius, float topRadius, float length, int sides) {
    // The latitude at which a straight side touches both balls: radii 0.3 and 0.1 at length 1 give
    // asin(0.2), about 11.5 degrees. Both arcs meet the side there with equal normals, so no
    // crease shows. The clamp keeps asin in its domain when one ball nearly swallows the other,
    // and the least length avoids a division by zero.
    const float tangent = std::asin(std::clamp((bottomRadius - topRadius) / std::max(length, 1e-4f), -0.9f, 0.9f));
    const int steps = std::max(1, (sides + 1) / 4);
    std::vector<Ring> rings;
    AddArc(rings, {0, 0}, bottomRadius, -kPi / 2, tangent, steps);
    AddArc(rings, {0, length}, topRadius, tangent, kPi / 2, steps);
    return Revolve(rings, sides);
}

Mesh Torus(float radius, float thickness, int sides) {
    std::vector<Ring> rings;
    // The section has fewer segments than the ring, from 3 to 8: 12 sides give 5. Its last ring
    // repeats the first, which closes the tube.
    AddArc(rings, {radius, 0}, thickness, 0, 2 * kPi, std::clamp(sides / 3 + 1, 3, 8));
    return Revolve(rings, sides);
}

Mesh SharpBox(Vec3 size) {
    Mesh mesh;
    for (const Vec3 normal : {kRight, -kRight, kUp, kDown, kForward, -kForward}) {
        // Shifting the components of an axis gives another axis at right angles to it, and the
        // cross product gives the third.
        const Vec3 u(normal.y, normal.z, normal.x), v = Cross(normal, u);
        const auto corner = [&](Vec3 offset) {
            return mesh.AddVertex({.position = (normal + offset) * size / 2.0f, .normal = normal});
        };
        // Each face has four corners of its own for hard edges. They run along u and then v, whose
        // cross product is the normal, the same winding as `Face` chooses.
        const uint32_t corners[] = {corner(-u - v), corner(u - v), corner(u + v), corner(v - u)};
        mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
    return mesh;
}

Mesh RoundedBox(Vec3 size, float radius, int steps) {
    if (radius <= 0) return SharpBox(size);
    const Vec3 half = size / 2.0f;
    // The inner max keeps the upper bound from falling below the lower one for a very thin box, as
    // `std::clamp` requires.
    radius = std::clamp(radius, 1e-3f, std::max(1e-3f, std::min({half.x, half.y, half.z})));
    const Vec3 core = half - radius;
    // A sphere cut into octants that are moved apart; the rows at its poles are doubled to close top and bottom.
    const size_t quarter = steps + 1;
    const size_t rows = 2 * quarter + 2;
    Mesh mesh;
    AddGrid(mesh, rows, 4 * quarter, true, [&](size_t row, size_t column) {
        const size_t ring = std::clamp<size_t>(row, 1, rows - 2) - 1;
        // Subtracting `ring / quarter` repeats the equator: with 2 steps the rings lie at -90,
        // -45, 0, 0, 45 and 90 degrees. The columns repeat at each corner likewise, and the
        // repeated vertices, once moved apart, span the flat sides.
        const Vec2 up = OnCircle(kPi / 2 * (Fraction(ring - ring / quarter, steps) - 1));
        const size_t corner = column / quarter;
        const Vec2 out = OnCircle(kPi / 2 * Fraction(column - corner, steps));
        const Vec3 normal{out.x * up.x, up.y, out.y * up.x};
        const Vec3 side{corner == 0 || corner == 3 ? 1 : -1, ring < quarter ? -1 : 1, corner < 2 ? 1 : -1};
        const bool onAxis = row == 0 || row == rows - 1;
        // The first and last rows shrink to the middle of the bottom and top, so the strips next
        // to them become flat lids.
        return Vertex{.position = onAxis ? kUp * half.y * side.y : core * side + normal * radius, .normal = normal};
    });
    return mesh;
}

Mesh Tube(std::span<const Vec3> points, float startRadius, float endRadius, int sides) {
    if (points.size() < 2) throw std::invalid_argument("A tube needs at least two points");
    const size_t last = points.size() - 1;
    std::vector<Quat> frames;
    Quat frame = kNoRotation;
    for (size_t i = 0; i <= last; ++i) {
        // Inner points take the direction between their two neighbours, which halves the bend; the
        // ends have just one neighbour to go by.
        const Vec3 along = Normalized(points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1]);
        // Each frame is the previous one turned just enough to follow the path, which keeps the
        // tube from twisting between rings.
        frames.push_back(frame = FromToRotation(frame * kForward, along) * frame);
    }
    Mesh mesh;
    AddGrid(mesh, points.size() + 2, sides, true, [&](size_t row, size_t column) {
        const size_t i = std::clamp<size_t>(row, 1, last + 1) - 1;
        Vec3 local(OnCircle(2 * kPi * Fraction(column, sides)), 0);
        // True for the first and last rows alone. They collapse to a point 0.7 radii beyond the
        // end, which closes the tube with a blunt cone.
        const bool tip = row != i + 1;
        if (tip) local = row == 0 ? -kForward : kForward;
        const float radius = Lerp(startRadius, endRadius, Fraction(i, last)) * (tip ? 0.7f : 1);
        return Vertex{.position = points[i] + frames[i] * local * radius, .normal = frames[i] * local};
    });
    return mesh;
}

Mesh Cap(Vec2 degrees, int sides) {
    const float widest = std::max(degrees.x, degrees.y);
    // One ring for each 20 degrees or part of it: 50 degrees needs 3, if the number of sides
    // allows as many.
    const size_t rings = std::clamp(static_cast<int>(std::ceil(widest / kCapRingDegrees)), 1, std::max(2, sides / 3));
    // Lifted by as much as its largest triangle sags.
    const float across = std::sin(Radians(std::min(widest, 90.0f))) * kPi / static_cast<float>(sides);
    // The flat middle of a triangle lies at the cosine of its half-width below the sphere. For 50
    // degrees, 3 rings and 14 sides the lift is about 1.026, which keeps the patch from sinking
    // into the surface under it.
    const float lift = 1 / std::cos(std::hypot(Radians(widest) / static_cast<float>(2 * rings), across));
    Mesh mesh;
    AddGrid(mesh, rings + 1, sides, true, [&](size_t row, size_t column) {
        const Vec2 offset = OnCircle(2 * kPi * Fraction(column, sides)) * degrees * Fraction(row, rings);
        // The length of the offset is the angle away from +z, so the patch is centred on the
        // forward axis. At row 0 the offset is zero and the normal is exactly forward.
        const Vec2 away = OnCircle(Radians(Length(offset)));
        const Vec3 normal(Normalized(offset) * away.y, away.x);
        return Vertex{.position = normal * lift, .normal = normal};
    });
    return mesh;
}

Mesh Cushion(std::span<const Vec2> outline, float thickness) {
    Mesh mesh;
    // Back and front are separate sheets that meet at the outline without sharing vertices, so the
    // rim stays sharp. Both list the outline in the same order, and `Face` turns each one
    // outwards.
    for (const float side : {-1.0f, 1.0f}) {
        AddGrid(mesh, 2, outline.size(), true, [&](size_t row, size_t column) {
            if (row == 0) return Vertex{.position = kForward * side * thickness / 2.0f, .normal = kForward * side};
            return Vertex{.position = {outline[column], 0},
                          .normal = Normalized(Vec3(Normalized(outline[column]) * 0.7f, side))};
        });
    }
    return mesh;
}

Mesh Faceted(const Mesh& smooth) {
    Mesh mesh;
    for (const auto& indices : smooth.subMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            // Whole vertices are copied, so colour, glow and sway survive. As no two triangles
            // share one, each can have its own normal.
            const uint32_t first = mesh.AddVertex(smooth.vertices[indices[i]]);
            mesh.AddVertex(smooth.vertices[indices[i + 1]]);
            mesh.AddVertex(smooth.vertices[indices[i + 2]]);
            mesh.AddTriangle(first, first + 1, first + 2);
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

}  // namespace engine::surfaces
