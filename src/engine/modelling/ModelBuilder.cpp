/*
 * Records coloured primitives as recipes and turns them into one mesh on demand. Each primitive
 * method wraps a surface generator in a function of the number of sides, and `Add` stores it with
 * the frame, joint and slot that are current at that moment. Nothing is generated until `Build`
 * runs the recipes in order, so a shape can still be adjusted after it is added, and one builder
 * can give meshes of several details. A profile or path that is too short therefore throws in
 * `Build`, not where it was passed.
 */
#include "engine/modelling/ModelBuilder.h"

#include <stdexcept>

#include "engine/modelling/Surfaces.h"

namespace engine {
namespace {

constexpr int kBoxSides = 8;
/// Each patch on an ellipsoid lies this much further out than the one before, as a share of its radii.
constexpr float kSpotLift = 0.004f;
constexpr float kStarWaist = 0.5f;

// Grows with the square root of the size: radius 0.25 gives 4 + 7.5, cut to 11, radius 1 gives 19,
// and from about 1.8 the cap of 24 holds.
int SidesFor(float radius) {
    return std::min(static_cast<int>(4 + 15 * std::sqrt(std::abs(radius))), 24);
}

Mesh Transformed(const Mesh& mesh, const Mat4& matrix) {
    Mesh result;
    result.Append(mesh, matrix);
    return result;
}

}  // namespace

Shape& ModelBuilder::Add(Vec3 position, Color color, float radius, std::function<Mesh(int)> surface) {
    // A deque never moves its elements when it grows at the end, which keeps the references handed
    // out earlier valid.
    Shape& shape = _shapes.emplace_back();
    shape._surface = std::move(surface);
    shape._sides = SidesFor(radius);
    shape._frame = _frame;
    shape._joint = _joint;
    shape._slot = _slot;
    shape._position = position;
    shape._color = color;
    return shape;
}

Shape& ModelBuilder::Box(Vec3 centre, Vec3 size, Color color, float radius) {
    // A quarter of the sides goes to each rounded edge: 8 sides make 2 strips, and at half detail
    // 4 sides make 1.
    const auto surface = [=](int sides) { return surfaces::RoundedBox(size, radius, std::max(1, sides / 4)); };
    return Add(centre, color, radius, surface).Sides(kBoxSides);
}

Shape& ModelBuilder::Ellipsoid(Vec3 centre, Vec3 radii, Color color) {
    Shape& shape = Add(centre, color, (radii.x + radii.y + radii.z) / 3, [radii](int sides) {
        return Transformed(surfaces::Sphere(sides), Compose(kZero, kNoRotation, radii));
    });
    // Marks the shape as one that `Spot` accepts, and gives the patch the size it must follow.
    shape._radii = radii;
    return shape;
}

Shape& ModelBuilder::Spot(Shape& ellipsoid, Vec3 direction, Vec2 degrees, Color color) {
    if (ellipsoid._radii == kZero) throw std::invalid_argument("A spot needs an ellipsoid to lie on");
    // Successive patches get 1.004, 1.008 and so on times the radii, so that a later one covers an
    // earlier one where they overlap.
    ellipsoid._spotLift += kSpotLift;
    // Read from right to left: the cap is aimed along `direction` first and stretched to the radii
    // second, so the patch takes the ellipsoid's curve.
    const Mat4 onto =
        Compose(kZero, kNoRotation, ellipsoid._radii * ellipsoid._spotLift) * Compose(kZero, LookRotation(direction));
    // The copy brings along the ellipsoid's frame, joint, placing, mirroring and copies as they
    // are now; what should differ is overwritten below.
    Shape& spot = _shapes.emplace_back(ellipsoid);
    spot._surface = [=](int sides) { return Transformed(surfaces::Cap(degrees, sides), onto); };
    // Rises clear of this patch's own lift, for the patches that are laid on it in turn.
    spot._spotLift += 6 * kSpotLift;
    spot._sides = std::max(degrees.x, degrees.y) > 25 ? 14 : 10;
    spot._slot = _slot;
    spot._color = color;
    spot._gradient.reset();
    spot._paint = nullptr;
    return spot;
}

Shape& ModelBuilder::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color) {
    const float length = Distance(from, to);
    const auto surface = [=](int sides) { return surfaces::Capsule(fromRadius, toRadius, length, sides); };
    // The capsule is made along y from the origin, so turning y onto the line and placing it at
    // `from` is enough to reach `to`.
    return Add(from, color, std::max(fromRadius, toRadius) * 0.7f, surface).Turn(FromToRotation(kUp, to - from));
}

Shape& ModelBuilder::Tube(std::vector<Vec3> points, float startRadius, float endRadius, Color color) {
    const Vec3 start = points.empty() ? kZero : points.front();
    // The start becomes the shape's own origin, about which later turns and scales work.
    for (Vec3& point : points) point -= start;
    return Add(start, color, std::max(startRadius, endRadius) * 0.7f,
               [=](int sides) { return surfaces::Tube(points, startRadius, endRadius, sides); });
}

Shape& ModelBuilder::Lathe(Vec3 base, std::vector<Vec2> profile, Color color) {
    float radius = 0;
    for (const Vec2 point : profile) radius = std::max(radius, point.x);
    // The function owns the profile because the generator only borrows a span, long after this
    // call has ended.
    return Add(base, color, radius,
               [profile = std::move(profile)](int sides) { return surfaces::Lathe(profile, sides); });
}

Shape& ModelBuilder::Cylinder(Vec3 base, float radius, float height, Color color, float bevel) {
    if (bevel <= 0) return Cone(base, radius, height, color, radius);
    // Staying below half of both sizes keeps the profile from folding over: radius 0.1 with bevel
    // 0.2 gets 0.049, which leaves an inner radius of 0.051.
    bevel = std::min({bevel, radius * 0.49f, height * 0.49f});
    const float inner = radius - bevel;
    return Lathe(base, {{0, 0}, {inner, 0}, {radius, bevel}, {radius, height - bevel}, {inner, height}, {0, height}},
                 color);
}

Shape& ModelBuilder::Cone(Vec3 base, float radius, float height, Color color, float topRadius) {
    std::vector<Vec2> profile{{0, 0}, {radius, 0}, {topRadius, height}};
    // A flat top needs a last step back to the axis. A pointed one already ends there, and a
    // repeated point would make a segment with no direction.
    if (topRadius > 0) profile.emplace_back(0, height);
    return Lathe(base, std::move(profile), color);
}

Shape& ModelBuilder::Torus(Vec3 centre, float radius, float thickness, Color color) {
    return Add(centre, color, radius + thickness, [=](int sides) { return surfaces::Torus(radius, thickness, sides); });
}

Shape& ModelBuilder::Cushion(Vec3 centre, std::vector<Vec2> outline, float thickness, Color color) {
    // The number of sides is ignored, so detail does not change the triangle count; the outline
    // alone sets it.
    return Add(centre, color, 0,
               [outline = std::move(outline), thickness](int) { return surfaces::Cushion(outline, thickness); });
}

Shape& ModelBuilder::Star(Vec3 centre, float radius, Color color, int points) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(points);
        // Starts at the top and goes towards +x: five points give ten corners 36 degrees apart,
        // with every odd one at half the radius.
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 == 0 ? 1 : kStarWaist));
    }
    return Cushion(centre, std::move(outline), radius * 0.6f, color);
}

ModelBuilder& ModelBuilder::At(Vec3 position, Quat rotation, float scale) {
    // Replaces the previous pose rather than adding to it; shapes already added keep theirs.
    _frame = Compose(position, rotation, Vec3(scale));
    return *this;
}

ModelBuilder& ModelBuilder::On(uint8_t joint) {
    _joint = joint;
    return *this;
}

ModelBuilder& ModelBuilder::Using(size_t subMesh) {
    _slot = subMesh;
    return *this;
}

std::shared_ptr<Mesh> ModelBuilder::Build(float detail) const {
    auto mesh = std::make_shared<Mesh>();
    for (const Shape& shape : _shapes) {
        // Every detail has the same sub-meshes, whatever it leaves out.
        if (mesh->subMeshes.size() <= shape._slot) mesh->subMeshes.resize(shape._slot + 1);
        shape.AppendTo(*mesh, detail);
    }
    mesh->Compact();
    return mesh;
}

}  // namespace engine
