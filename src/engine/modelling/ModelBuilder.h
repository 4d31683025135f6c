#pragma once

#include <deque>
#include <memory>

#include "engine/modelling/Shape.h"

namespace engine {

/// Builds a mesh out of coloured primitives:
///
///     ModelBuilder tree;
///     tree.Cone(kZero, 0.3f, 2, palette::kEarth, 0.2f);
///     tree.Ball({0, 2.6f, 0}, 1.1f, palette::kGrass.Shaded(0.7f)).Gradient(palette::kGrass).Sway(0.1f);
///     object.Add<MeshRenderer>(tree.Build()).farMesh = tree.Build(ModelBuilder::kFarDetail);
///
/// Each call returns its `Shape`, which stays valid for as long as the builder.
class ModelBuilder {
public:
    static constexpr float kFarDetail = 0.5f;

    /// A box whose edges are rounded with `radius`; with 0 it takes only 12 triangles.
    Shape& Box(Vec3 centre, Vec3 size, Color color, float radius = 0.08f);
    Shape& Ellipsoid(Vec3 centre, Vec3 radii, Color color);
    Shape& Ball(Vec3 centre, float radius, Color color) { return Ellipsoid(centre, Vec3(radius), color); }
    /// An oval patch on an ellipsoid (or on another patch), such as a belly, a pupil or a toadstool's dot. `degrees`
    /// is how far it reaches sideways and up. Place and mirror the ellipsoid first: the patch follows what it has.
    Shape& Spot(Shape& ellipsoid, Vec3 direction, Vec2 degrees, Color color);
    /// A tapering rod with round ends. Its own y axis runs from `from` to `to`.
    Shape& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color);
    /// A tapering hose through the points, for tails, horns and vines.
    Shape& Tube(std::vector<Vec3> points, float startRadius, float endRadius, Color color);
    /// (radius, height) points turned about the vertical through `base`. List a solid from the bottom of its axis,
    /// outwards, up, and back to the axis; sharp corners stay creased.
    Shape& Lathe(Vec3 base, std::vector<Vec2> profile, Color color);
    /// Upright on `base`, with its two rims rounded by `bevel`.
    Shape& Cylinder(Vec3 base, float radius, float height, Color color, float bevel = 0);
    Shape& Cone(Vec3 base, float radius, float height, Color color, float topRadius = 0);
    /// Lying flat; `thickness` is the radius of its section.
    Shape& Torus(Vec3 centre, float radius, float thickness, Color color);
    /// A flat figure in the x-y plane that swells in the middle: a leaf, a fin, a star. Every point of the outline,
    /// which is relative to `centre`, must be in sight of it.
    Shape& Cushion(Vec3 centre, std::vector<Vec2> outline, float thickness, Color color);
    Shape& Star(Vec3 centre, float radius, Color color, int points = 5);

    /// The shapes added from now on are given relative to this pose; `At()` returns to the model's own space.
    ModelBuilder& At(Vec3 position = kZero, Quat rotation = kNoRotation, float scale = 1);
    /// The shapes added from now on follow this joint of a `JointedRenderer`.
    ModelBuilder& On(uint8_t joint);
    /// The shapes added from now on, spots too, are drawn with this entry of the renderer's materials.
    ModelBuilder& Using(size_t subMesh);

    /// `detail` scales the number of segments round every shape, so triangles go with about its square.
    [[nodiscard]] std::shared_ptr<Mesh> Build(float detail = 1) const;

private:
    /// `radius` chooses the default number of sides.
    Shape& Add(Vec3 position, Color color, float radius, std::function<Mesh(int sides)> surface);

    std::deque<Shape> _shapes;
    Mat4 _frame{1};
    uint8_t _joint = 0;
    size_t _slot = 0;
};

}  // namespace engine
