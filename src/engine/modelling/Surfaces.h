#pragma once

#include <span>

#include "engine/render/Mesh.h"

/// The white, single-material surfaces that `ModelBuilder` makes its shapes from.
namespace engine::surfaces {

/// Turns a profile of (radius, height) points about the y axis. The outside is on the right of the way they run, so a
/// closed solid goes from the bottom of its axis to the top. Corners sharper than 62 degrees stay creased.
Mesh Lathe(std::span<const Vec2> profile, int sides);
/// Of radius 1.
Mesh Sphere(int sides);
/// Between a ball at the origin and one `length` above it.
Mesh Capsule(float bottomRadius, float topRadius, float length, int sides);
Mesh Torus(float radius, float thickness, int sides);
Mesh SharpBox(Vec3 size);
/// `steps` is the number of strips across each rounded edge.
Mesh RoundedBox(Vec3 size, float radius, int steps);
/// Round in section, through `points`, with a radius that goes evenly from the first to the last, and blunt ends.
Mesh Tube(std::span<const Vec3> points, float startRadius, float endRadius, int sides);
/// An oval patch just above the unit sphere, about +z, that reaches `degrees` to either side and up and down.
Mesh Cap(Vec2 degrees, int sides);
/// A flat outline in the x-y plane, swelling to `thickness` at the origin, from which all of it must be visible.
Mesh Cushion(std::span<const Vec2> outline, float thickness);
/// The same triangles, each with vertices and a normal of its own.
Mesh Faceted(const Mesh& smooth);

}  // namespace engine::surfaces
