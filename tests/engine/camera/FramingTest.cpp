#include "engine/camera/Framing.h"
#include "engine/camera/OrbitRig.h"
#include "engine/modelling/Surfaces.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace support;

MeshRenderer& Block(Vec3 center, Vec3 size, bool still = true) {
    MeshRenderer& block =
        SceneObject::Create("block").Add<MeshRenderer>(std::make_shared<Mesh>(surfaces::SharpBox(size)));
    block.transform.SetPosition(center);
    block.still = still;
    return block;
}

// A body 1.2 m tall standing at the origin, seen from 5 m behind and 2 m up, with one thing or none between.
TEST(Framing, WhatHidesTheBodyFromAnEye) {
    struct Case {
        const char* what;
        Vec3 center, size;
        bool still = true;
        float opacity = 1;
        bool hides;
    };
    const Case cases[] = {
        // A wall by the eye, before every point.
        {"a wall", {0, 1, -4}, {4, 4, 0.5f}, true, 1, true},
        // Faded, it still stands before most of the points.
        {"a faded wall", {0, 1, -4}, {4, 4, 0.5f}, true, 0.5f, true},
        // Moving things pass, and are left to pass.
        {"a moving wall", {0, 1, -4}, {4, 4, 0.5f}, false, 1, false},
        // Before the feet alone, well before them: opaque, it hides them; faded, not.
        {"a bush before the legs", {0, 0.45f, -1.5f}, {1.5f, 0.9f, 0.4f}, true, 1, true},
        {"a faded bush before the legs", {0, 0.45f, -1.5f}, {1.5f, 0.9f, 0.4f}, true, 0.5f, false},
        // The head within a cap: that point has no say, and the others are in sight.
        {"a cap round the head", {0, 1.1f, 0}, {0.8f, 0.4f, 0.8f}, true, 1, false},
        // Something beside the body, off the lines to the eye.
        {"a post beside", {2, 1, 0}, {0.5f, 2, 0.5f}, true, 1, false},
    };
    const Bounds body{{0, 0.6f, 0}, {0.3f, 0.6f, 0.3f}};
    const std::array<Vec3, 3> points = Framing::BodyPoints(body);
    const Vec3 eye{0, 2, -5};
    for (const Case& row : cases) {
        TestApp game;
        MeshRenderer& thing = Block(row.center, row.size, row.still);
        thing.Fade(&game, row.opacity);
        game.Frames();
        const auto hiding = Framing::HiddenBy(SightLines(OrbitRig::kScenery, Faded::Stops), points, eye);
        EXPECT_EQ(hiding.has_value(), row.hides) << row.what;
        if (hiding) {
            EXPECT_EQ(hiding->renderer.Get(), &thing) << row.what;
        }
    }
}

// What holds the body is the first thing on the way to its middle whose box takes the middle in, as a gift that a fish
// has swum into; a wall between holds nothing.
TEST(Framing, WhatHoldsTheBody) {
    TestApp game;
    const Bounds body{{0, 1, 0}, {0.3f, 0.3f, 0.3f}};
    const Vec3 eye{0, 1, -5};
    MeshRenderer& wall = Block({0, 1, -3}, {4, 4, 0.5f});
    game.Frames();
    const SightLines sight(OrbitRig::kScenery, Faded::Stops);
    EXPECT_FALSE(Framing::Holding(sight, body, eye));
    wall.SetEnabled(false);
    MeshRenderer& gift = Block({0, 1, 0.2f}, {1.2f, 1.2f, 1.2f});
    game.Frames();
    const auto holding = Framing::Holding(sight, body, eye);
    ASSERT_TRUE(holding);
    EXPECT_EQ(holding->renderer.Get(), &gift);
}

}  // namespace
