/*
 * Builds meshes from the builder's shapes and checks them by measurement: the volume enclosed, the
 * bounds, the joint and colour of each vertex, and the triangles left at low detail.
 */
#include "engine/modelling/ModelBuilder.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using support::Near;

/// Right only for a closed surface whose fronts all face outwards.
float Volume(const Mesh& mesh) {
    // Sums the signed volumes of the tetrahedra between the origin and each triangle. Outward
    // faces turned away from the origin count as positive and those turned towards it as negative,
    // so the part outside the solid cancels.
    float volume = 0;
    for (const auto& indices : mesh.subMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.vertices[indices[i + k]].position; };
            volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
        }
    }
    return volume;
}

TEST(ModelBuilder, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    // Away from the origin, so that a missing or reversed face shows up in the sum.
    constexpr Vec3 at{3, 2, 1};
    constexpr float ball = 4 * kPi / 3;
    const struct {
        const char* name;
        std::function<void(ModelBuilder&)> add;
        float volume;
    } cases[] = {
        {"box",
         [&](auto& m) {
             // Rounding by 0.5 leaves a core of 1 × 2 × 3 = 6, slabs on its faces of 11 in all,
             // quarter cylinders along its edges and eight corners that make one ball of radius
             // 0.5.
             m.Box(at, {2, 3, 4}, kWhite, 0.5f);
         },
         6 + 11 + 6 * kPi / 4 + ball / 8},
        {"ellipsoid",
         [&](auto& m) {
             // The radii multiply to 6, and turning leaves the volume as it is.
             m.Ellipsoid(at, {1, 2, 3}, kWhite).Turn(20, 30, 40);
         },
         ball * 6},
        {"limb", [&](auto& m) { m.Limb(at, at + kDown * 2.0f, 1, 1, kWhite); }, 2 * kPi + ball},
        {"tube",
         [&](auto& m) {
             m.Tube({at, at - kForward, at - kForward * 3.0f}, 1, 1, kWhite);
         },
         kPi * (3 + 1.4f / 3)},
        {"cylinder", [&](auto& m) { m.Cylinder(at, 1, 2, kWhite, 0.02f).Faceted(); }, 2 * kPi},
        {"mirrored cone", [&](auto& m) { m.Cone(at, 1, 3, kWhite).Mirror(); }, 2 * kPi},
        {"three rings", [&](auto& m) { m.Torus(at, 2, 0.5f, kWhite).Around(3); }, 3 * 4 * kPi * 0.5f * std::sqrt(2.0f)},
        {"cushion",
         [&](auto& m) {
             m.Cushion(at, {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}, 3, kWhite);
         },
         4},
    };
    // The mirrored cone expects twice π · 1² · 3 / 3; were its copy's winding not reversed, the
    // two would cancel to nothing.
    for (const auto& [name, add, volume] : cases) {
        ModelBuilder model;
        add(model);
        EXPECT_NEAR(Volume(*model.Build(4)), volume, volume * 0.01f) << name;
    }
}

TEST(ModelBuilder, PlacesShapesInItsFrameAndMirrorsOntoAnotherJoint) {
    ModelBuilder model;
    model.At({10, 0, 0}, kNoRotation, 2).On(1);
    // Doubled and moved by the frame, the box spans x from 11 to 13. Its mirror image lies across
    // the frame's own x = 0, which is 10 here, so it spans 7 to 9 and belongs to joint 2.
    model.Box({1, 0, 0}, {1, 2, 1}, kBlack).Gradient(kWhite).Mirror(2);
    const auto mesh = model.Build();
    EXPECT_THAT(mesh->LocalBounds().Min(), Near({7, -2, -1}));
    EXPECT_THAT(mesh->LocalBounds().Max(), Near({13, 2, 1}));
    for (const Vertex& vertex : mesh->vertices) {
        EXPECT_EQ(vertex.joint, vertex.position.x > 10 ? 1 : 2);
        // Black at y = -2 rises evenly to white at y = 2, in the copy too.
        EXPECT_NEAR(vertex.color.r, (vertex.position.y + 2) / 4, 1e-4f);
    }
}

TEST(ModelBuilder, LessDetailDropsFineShapesButKeepsTheSubMeshes) {
    ModelBuilder model;
    Shape& ball = model.Ball(kZero, 1, kWhite);
    model.Using(1);
    model.Spot(ball, kUp, {30, 30}, kBlack).Fine();
    const auto far = model.Build(ModelBuilder::kFarDetail);
    EXPECT_LT(far->TriangleCount() * 3, model.Build()->TriangleCount());
    // The fine spot was all that sub-mesh 1 held; it stays as an empty entry, so the numbering is
    // the same at both levels of detail.
    ASSERT_EQ(far->subMeshes.size(), 2u);
    EXPECT_TRUE(far->subMeshes[1].empty());
}

}  // namespace
