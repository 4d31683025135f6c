#include <functional>

#include "engine/animation/Animator.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/View.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace support;

/// A cube of `half` metres either way round its joint's origin, in the joint's own space, for each joint.
std::shared_ptr<Mesh> Cubes(size_t joints, float half) {
    auto mesh = std::make_shared<Mesh>();
    for (size_t joint = 0; joint < joints; ++joint) {
        for (const float x : {-half, half}) {
            for (const float y : {-half, half}) {
                for (const float z : {-half, half}) {
                    mesh->AddVertex({.position = {x, y, z}, .joint = static_cast<uint8_t>(joint)});
                }
            }
        }
    }
    return mesh;
}

// The box is kept from one asking to the next, so each change must show in it, asked once or again.
TEST(JointedRenderer, BoxFollowsEveryChangeOfJointsModelAndMesh) {
    TestApp game;
    SceneObject& model = SceneObject::Create("model");
    SceneObject& first = model.AddChild("first");
    SceneObject& second = model.AddChild("second", {3, 0, 0});
    const std::shared_ptr<Mesh> mesh = Cubes(2, 0.5f);
    auto& skin = model.Add<JointedRenderer>(mesh);
    skin.BindLocal({first.transform, second.transform});

    struct Case {
        const char* change;
        std::function<void()> make;
        Vec3 min, max;
    };
    const Case cases[] = {
        {"none", [] {}, {-0.5f, -0.5f, -0.5f}, {3.5f, 0.5f, 0.5f}},
        {"a joint moves",
         [&] {
             second.transform.SetLocalPosition({5, 0, 0});
         },
         {-0.5f, -0.5f, -0.5f},
         {5.5f, 0.5f, 0.5f}},
        {"a joint is switched off", [&] { second.SetActive(false); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"it is switched on and the model moves",
         [&] {
             second.SetActive(true);
             model.transform.SetPosition({0, 10, 0});
         },
         {-0.5f, 9.5f, -0.5f},
         {5.5f, 10.5f, 0.5f}},
        {"the mesh changes in place",
         [&] {
             for (Vertex& vertex : mesh->vertices) vertex.position *= 2;
             mesh->MarkChanged();
         },
         {-1, 9, -1},
         {6, 11, 1}},
    };
    for (const auto& [change, make, min, max] : cases) {
        SCOPED_TRACE(change);
        make();
        for (int asked = 0; asked < 2; ++asked) {
            const Bounds box = skin.WorldBounds();
            EXPECT_NEAR(Distance(box.Min(), min), 0, 1e-5f);
            EXPECT_NEAR(Distance(box.Max(), max), 0, 1e-5f);
        }
    }
}

// Posed where the view sees its box: once one joint is seen, as soon as it is, and where only the box round them all
// is.
TEST(JointedRenderer, IsPosedWhereSeenAndKeepsItsWholeBox) {
    TestApp game;
    SceneObject& model = SceneObject::Create("model");
    SceneObject& first = model.AddChild("first");
    SceneObject& second = model.AddChild("second", {10, 0, 0});
    auto& skin = model.Add<JointedRenderer>(Cubes(2, 0.5f));
    skin.BindLocal({first.transform, second.transform});
    auto& animator = model.Add<Animator>();
    animator.poseOnDemand = true;
    animator.Drive(first.transform);
    skin.animator = animator;

    // Narrow, from 20 m in front: it takes in a metre or so either way of where it looks.
    const auto looking = [](float x, float yaw) {
        return View({x, 0, -20}, Euler({0, yaw, 0}), View::Perspective(3, 1, 0.1f, 100));
    };
    const struct {
        const char* view;
        View seen;
        bool posed;
    } cases[] = {
        {"at the first joint", looking(0, 0), true},
        {"at the second", looking(10, 0), true},
        {"between them, where the box round both is", looking(5, 0), true},
        {"away", looking(5, 180), false},
    };
    for (const auto& [view, seen, posed] : cases) {
        SCOPED_TRACE(view);
        animator.Advance(0);
        skin.PoseIfSeen(seen);
        EXPECT_EQ(!animator.PoseDue(), posed);
        const Bounds box = skin.WorldBounds();
        EXPECT_NEAR(Distance(box.Min(), {-0.5f, -0.5f, -0.5f}), 0, 1e-5f);
        EXPECT_NEAR(Distance(box.Max(), {10.5f, 0.5f, 0.5f}), 0, 1e-5f);
    }
}

}  // namespace
