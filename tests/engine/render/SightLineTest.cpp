#include <random>

#include <fmt/format.h>
#include <glm/gtx/intersect.hpp>

#include "engine/modelling/Surfaces.h"
#include "engine/render/SightLine.h"
#include "engine/render/Stage.h"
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

TEST(SightLine, TellsALineThatLeavesAThingFromOneThatMeetsIt) {
    TestApp game;
    const auto box = std::make_shared<Mesh>(surfaces::SharpBox(Vec3(2)));
    MeshRenderer& plain = SceneObject::Create("plain").Add<MeshRenderer>(box);
    MeshRenderer& mirrored = SceneObject::Create("mirrored").Add<MeshRenderer>(box);
    mirrored.transform.SetPosition({10, 0, 0}).SetLocalScale({-1, 1, 1});
    game.Frames();
    for (const MeshRenderer* part : {&plain, &mirrored}) {
        SCOPED_TRACE(part->object.name);
        const Vec3 middle = part->transform.Position();
        const auto out = FirstSurface(middle, middle + Vec3(0, 0, 3), LayerMask::All());
        const auto in = FirstSurface(middle + Vec3(0, 3, 0), middle, LayerMask::All());
        ASSERT_TRUE(out && in);
        EXPECT_TRUE(out->fromBehind);
        EXPECT_FALSE(in->fromBehind);
    }
}

TEST(SightLine, ANewShapeIsSeenOnceMarkedAFadedOneIsSeenThroughUnlessAskedAndADisabledOneIsGone) {
    TestApp game;
    const std::shared_ptr<Mesh> floor = Floor();
    MeshRenderer& part = SceneObject::Create("floor").Add<MeshRenderer>(floor);
    game.Frames();
    ASSERT_NEAR(FirstSurface({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}, LayerMask::All())->along, 0.25f, 1e-5f);

    for (Vertex& vertex : floor->vertices) vertex.position.z = 1;
    floor->MarkChanged();
    EXPECT_NEAR(FirstSurface({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}, LayerMask::All())->along, 0.5f, 1e-5f);

    // Lines gathered before the fade see it as it is when they are drawn.
    const SightLines lines(LayerMask::All());
    const int fader = 0;
    part.Fade(&fader, 0.5f);
    EXPECT_FALSE(lines.First({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}));
    EXPECT_TRUE(SightLines(LayerMask::All(), Faded::Stops).First({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}));
    // What is not drawn at all stops nothing, and withdrawn, the fade leaves it as it was.
    part.Fade(&lines, 0);
    EXPECT_FALSE(SightLines(LayerMask::All(), Faded::Stops).First({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}));
    part.Fade(&lines, 1);
    EXPECT_TRUE(SightLines(LayerMask::All(), Faded::Stops).First({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}));

    // And one disabled in the same frame is gone at once.
    part.Fade(&fader, 1);
    ASSERT_TRUE(lines.First({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}));
    part.SetEnabled(false);
    EXPECT_FALSE(lines.First({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}));
}

/// The first surface as a scan of every running mesh's every triangle finds it, for the fixture's plain opaque meshes.
std::optional<SurfaceHit> ScanEverything(Vec3 from, Vec3 to) {
    std::optional<SurfaceHit> first;
    for (MeshRenderer* part : Stage<MeshRenderer>::Members()) {
        if (part->Opacity() < 1 || !part->mesh) continue;
        const Mat4& matrix = part->transform.Matrix();
        for (const std::vector<uint32_t>& indices : part->mesh->subMeshes) {
            for (size_t i = 0; i < indices.size(); i += 3) {
                const auto corner = [&](size_t k) {
                    return Vec3(matrix * Vec4(part->mesh->vertices[indices[i + k]].position, 1));
                };
                Vec2 crossing;
                float along = 0;
                if (glm::intersectRayTriangle(from, to - from, corner(0), corner(1), corner(2), crossing, along) &&
                    along >= 0 && along <= 1 && (!first || along < first->along)) {
                    first = SurfaceHit{part, along};
                }
            }
        }
    }
    return first;
}

// Lines short and long among boxes strewn over a wide floor, as the scene changes from one frame to the next.
TEST(SightLine, TheFramesGatheringAnswersAsAScanOfEveryMeshWhateverChangesBetweenFrames) {
    TestApp game;
    std::mt19937 random(7);
    const auto within = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto somewhere = [&] { return Vec3(within(-60, 60), within(-1, 7), within(-60, 60)); };

    auto floor = std::make_shared<Mesh>(surfaces::SharpBox({300, 0.5f, 300}));
    SceneObject::Create("floor").Add<MeshRenderer>(floor).transform.SetPosition({0, -0.25f, 0});
    std::vector<std::shared_ptr<Mesh>> shapes;
    for (const Vec3 size : {Vec3(1), Vec3(3, 0.5f, 2), Vec3(0.6f, 4, 0.6f), Vec3(12, 2, 1)}) {
        shapes.push_back(std::make_shared<Mesh>(surfaces::SharpBox(size)));
    }
    std::vector<SceneObject*> boxes;
    // Where the boxes were put, for lines to be aimed at.
    std::vector<Vec3> aims;
    const auto add = [&](int count) {
        for (int i = 0; i < count; ++i) {
            SceneObject& box = SceneObject::Create(fmt::format("box {}", boxes.size()));
            box.Add<MeshRenderer>(shapes[boxes.size() % shapes.size()]);
            box.transform.SetPose(somewhere(), Euler(0, within(0, 360), within(-30, 30)));
            boxes.push_back(&box);
            aims.push_back(box.transform.Position());
        }
    };
    const auto compare = [&](std::string_view when) {
        SCOPED_TRACE(when);
        game.Frames();
        int hits = 0;
        for (int i = 0; i < 600; ++i) {
            // Most of a camera's lines are short and near things; some cross the whole scene.
            const float reach = i % 10 == 0 ? 150.0f : i % 2 == 0 ? 1.0f : 10.0f;
            const Vec3 aim = aims[random() % aims.size()];
            const Vec3 from = aim + Vec3(within(-1, 1), within(-1, 1), within(-1, 1)) * std::min(reach, 4.0f);
            const Vec3 to = from + Normalized(aim - from) * reach;
            const std::optional<SurfaceHit> expected = ScanEverything(from, to);
            const std::optional<SurfaceHit> seen = FirstSurface(from, to, LayerMask::All());
            ASSERT_EQ(seen.has_value(), expected.has_value()) << i;
            if (!seen) continue;
            ++hits;
            EXPECT_EQ(seen->renderer.Get(), expected->renderer.Get()) << i;
            EXPECT_NEAR(seen->along, expected->along, 1e-4f) << i;
        }
        // Enough lines meet something for the comparison to mean much.
        EXPECT_GT(hits, 200);
    };

    add(60);
    compare("as built");

    add(20);
    for (size_t i = 0; i < 10; ++i) aims.push_back(boxes[i]->transform.SetPosition(somewhere()).Position());
    for (size_t i = 10; i < 15; ++i) boxes[i]->SetActive(false);
    for (size_t i = 15; i < 20; ++i) boxes[i]->Get<MeshRenderer>()->SetEnabled(false);
    for (size_t i = 20; i < 25; ++i) boxes[i]->Destroy();
    for (size_t i = 25; i < 28; ++i) boxes[i]->Get<MeshRenderer>()->Fade(&shapes, 0.5f);
    compare("with boxes added, moved, disabled, destroyed and faded");

    for (size_t i = 10; i < 15; ++i) boxes[i]->SetActive(true);
    for (size_t i = 15; i < 20; ++i) boxes[i]->Get<MeshRenderer>()->SetEnabled(true);
    compare("with boxes enabled again");

    for (size_t i = 0; i < 10; ++i) {
        aims.push_back(boxes[i]->transform.SetPosition(boxes[i]->transform.Position() + Vec3(9, 0, 0)).Position());
    }
    compare("with boxes moved by a cell alone");

    // A few at a time, as arrows along a belt: one comes, one goes, one is switched off or on again, and the one that
    // came last goes a frame before the next comes, which may take its place in memory.
    for (size_t turn = 0; turn < 4; ++turn) {
        boxes[40 + turn]->Destroy();
        if (turn > 0) {
            boxes.back()->Destroy();
            game.Frames();
        }
        add(1);
        boxes[50 + turn / 2]->SetActive(turn % 2 != 0);
        compare(fmt::format("with boxes coming and going, turn {}", turn));
    }

    // With nothing enabled or disabled, shapes taken away and given back, bigger.
    for (size_t i = 30; i < 40; ++i) boxes[i]->Get<MeshRenderer>()->mesh = nullptr;
    compare("with shapes taken away");
    for (size_t i = 30; i < 40; ++i) boxes[i]->Get<MeshRenderer>()->mesh = shapes.back();
    compare("with shapes given back");

    // With nothing moved, one shape that many share made bigger where it stands, and then as it was again.
    const auto scale = [&](float by) {
        for (Vertex& vertex : shapes[1]->vertices) vertex.position *= by;
        shapes[1]->MarkChanged();
    };
    scale(3);
    compare("with a shape made bigger in place");
    scale(1.0f / 3);
    compare("with a shape made smaller in place");
}

}  // namespace
