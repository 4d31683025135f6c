#include "engine/render/SightLine.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace support;

/// A 40 m square of 1 m cells at z = 0, with one cell left open at (x, y) = (3, 3) to (4, 4): enough triangles for
/// the lines to be sorted among many boxes.
std::shared_ptr<Mesh> Floor() {
    constexpr int kCells = 40;
    auto mesh = std::make_shared<Mesh>();
    for (int y = 0; y <= kCells; ++y) {
        for (int x = 0; x <= kCells; ++x) {
            mesh->AddVertex({.position = {x - kCells / 2, y - kCells / 2, 0}});
        }
    }
    const auto at = [](int x, int y) { return static_cast<uint32_t>(y * (kCells + 1) + x); };
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            if (x - kCells / 2 == 3 && y - kCells / 2 == 3) continue;
            mesh->AddQuad(at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1));
        }
    }
    return mesh;
}

TEST(SightLine, FindsTheNearestTriangleAmongManyAndLooksThroughTheGaps) {
    TestApp game;
    const std::shared_ptr<Mesh> floor = Floor();
    MeshRenderer& near = SceneObject::Create("near").Add<MeshRenderer>(floor);
    MeshRenderer& far = SceneObject::Create("far").Add<MeshRenderer>(floor);
    // A cell aside, so that its open cell is elsewhere.
    far.transform.SetPosition({1, 0, 2});
    game.Frames();

    struct Case {
        Vec2 through;
        float along;
        const MeshRenderer* renderer;
    };
    // Lines from z = -1 to z = 3: the near floor is a quarter of the way, the far one three quarters.
    for (const auto& [through, along, renderer] : {
             Case{{0.5f, 0.5f}, 0.25f, &near},
             Case{{-19.5f, 18.2f}, 0.25f, &near},
             Case{{3.5f, 3.5f}, 0.75f, &far},  // through the near one's open cell
             Case{{30, 0}, 0, nullptr},        // beside both
             Case{{-19.5f, 3.5f}, 0.25f, &near},
         }) {
        SCOPED_TRACE(testing::Message() << through.x << ", " << through.y);
        const auto hit = FirstSurface({through, -1}, {through, 3}, LayerMask::All());
        ASSERT_EQ(hit.has_value(), renderer != nullptr);
        if (!hit) continue;
        EXPECT_NEAR(hit->along, along, 1e-5f);
        EXPECT_EQ(hit->renderer.Get(), renderer);
    }
    // Every other cell of the near floor stops a line.
    int stopped = 0;
    for (float y = -19.5f; y < 20; ++y) {
        for (float x = -19.5f; x < 20; ++x) {
            const auto hit = FirstSurface({x, y, -1}, {x, y, 3}, LayerMask::All());
            stopped += hit && hit->renderer.Get() == &near && std::abs(hit->along - 0.25f) < 1e-5f;
        }
    }
    EXPECT_EQ(stopped, 40 * 40 - 1);
}

TEST(SightLine, ANewShapeIsSeenOnceMarkedAndAFadedOneTooButNotOneLeftUndrawn) {
    TestApp game;
    const std::shared_ptr<Mesh> floor = Floor();
    MeshRenderer& part = SceneObject::Create("floor").Add<MeshRenderer>(floor);
    game.Frames();
    ASSERT_NEAR(FirstSurface({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}, LayerMask::All())->along, 0.25f, 1e-5f);

    for (Vertex& vertex : floor->vertices) vertex.position.z = 1;
    floor->MarkChanged();
    EXPECT_NEAR(FirstSurface({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}, LayerMask::All())->along, 0.5f, 1e-5f);

    // Faded, it is still drawn. Lines gathered before it stopped being drawn see it as it is when they are drawn.
    const SightLines lines(Bounds{kZero, Vec3(30)}, LayerMask::All());
    part.opacity = 0.5f;
    EXPECT_TRUE(lines.First({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}));
    part.Fade(&lines, 0);
    EXPECT_FALSE(lines.First({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}));
    part.Fade(&lines, 1);
    EXPECT_TRUE(lines.First({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}));
}

}  // namespace
