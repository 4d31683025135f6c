/*
 * Casts rays, spheres and boxes into small scenes and checks what they hit, at what distance and
 * with which normal. Most expected values follow from box faces and radii after scaling. Changes
 * to the scene are queried at once, with no frame run in between, so the answers have to reflect
 * the present state of transforms, sizes and active flags.
 */
#include "engine/physics/BoxDetector.h"
#include "engine/physics/Physics.h"
#include "support/PhysicsScene.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Queries, CastsMeetEveryShapeAtItsScaledSurface) {
    const float diagonal = std::sqrt(0.5f);
    // Each shape is scaled by 2, and `top` is the height at which a ray falling at `x` meets it.
    // The first box spans 0.5 to 1.5 before scaling, so its top is at 3; the sphere gets radius 1,
    // which at x = 0.6 gives 0.8.
    const struct {
        std::function<void(SceneObject&)> add;
        float x;
        float top;
        Vec3 normal;
    } cases[] = {
        {[](SceneObject& o) { o.Add<BoxCollider>(kOne, Vec3(0, 1, 0)); }, 0.9f, 3, kUp},
        {[](SceneObject& o) { o.Add<SphereCollider>(); }, 0.6f, 0.8f, {0.6f, 0.8f, 0}},
        {[](SceneObject& o) { o.Add<CapsuleCollider>(); }, 0.6f, 1.8f, {0.6f, 0.8f, 0}},
        {[](SceneObject& o) { o.Add<CapsuleCollider>(0.5f, 3.0f, Axis::X); }, 1.9f, 1, kUp},
        {[](SceneObject& o) { o.Add<CylinderCollider>(); }, 0.9f, 1, kUp},
        {[](SceneObject& o) { o.Add<CylinderCollider>(0.5f, 1.0f, Axis::Z); }, 0.6f, 0.8f, {0.6f, 0.8f, 0}},
        {[](SceneObject& o) {
             o.Add<MeshCollider>().SetMesh({{0, 0, -1}, {0, 0, 1}, {1, 1, 0}}, {0, 1, 2});
         },
         1,
         1,
         {-diagonal, diagonal, 0}},
    };
    for (const auto& [add, x, top, normal] : cases) {
        TestApp game;
        SceneObject& object = SceneObject::Create("shape");
        object.transform.SetPosition({0, 0, 100}).SetLocalScale(Vec3(2));
        add(object);
        // The direction is deliberately not of unit length; the distance still has to come out in
        // world units.
        const auto ray = Physics::Raycast({x, 10, 100}, {0, -3, 0});
        ASSERT_TRUE(ray);
        EXPECT_NEAR(ray->distance, 10 - top, 1e-3f);
        EXPECT_THAT(ray->normal, Near(normal));
        // Starting 5 away along the normal, a ball of radius 0.5 touches after 4.5, at the point
        // the ray found.
        const auto ball = Physics::SphereCast(ray->point + normal * 5.0f, 0.5f, -normal);
        ASSERT_TRUE(ball);
        EXPECT_NEAR(ball->distance, 4.5f, 1e-3f);
        EXPECT_THAT(ball->point, Near({x, top, 100}, 3e-3f));
        EXPECT_FALSE(Physics::Raycast({x, 10, 100}, kDown, 9.99f - top));
        // The widest shape is the lying capsule, which reaches x = 3, so 3.1 misses each of them.
        EXPECT_FALSE(Physics::Raycast({3.1f, 10, 100}, kDown));
    }
}

TEST(Queries, SkipTriggersOtherLayersAndTheColliderTheyStartIn) {
    TestApp game;
    Box(kZero, kOne);
    Box({0, 0, 2}, kOne).isTrigger = true;
    Box({0, 0, 4}, kOne).object.layer = Layer::Ladder;
    Box({0, 0, 6}, kOne);
    // The ray starts inside the first box and passes the trigger, so the ladder's face at 3.5
    // comes first. With the ladder filtered out it is the last box's, at 5.5.
    EXPECT_NEAR(Physics::Raycast(kZero, kForward)->distance, 3.5f, 1e-3f);
    EXPECT_NEAR(Physics::Raycast(kZero, kForward, 9, Layer::Default)->distance, 5.5f, 1e-3f);
    EXPECT_NEAR(Physics::Raycast(kZero, kForward, 9, Layer::Default, Triggers::Include)->distance, 1.5f, 1e-3f);
    EXPECT_EQ(Physics::RaycastAll(kZero, kForward).size(), 2U);
    EXPECT_FALSE(Physics::Raycast(kZero, kZero));

    Walker::At({300.3f, 50.7f, 0}).motor.Capsule();
    for (const Vec3 direction : {kUp, kForward, kDown}) EXPECT_FALSE(Physics::Raycast({300.3f, 50.7f, 0}, direction));
}

TEST(Queries, SeeCollidersAsTheyAreNow) {
    TestApp game;
    SceneObject& parent = SceneObject::Create("parent");
    auto& box = parent.AddChild("box", {0, 0, 5}).Add<BoxCollider>();
    const auto at = [](Vec3 point) { return Physics::OverlapSphere(point, 0.1f).size(); };
    EXPECT_EQ(at({0, 0, 5}), 1U);
    parent.transform.SetEulerAngles({0, 90, 0});
    EXPECT_EQ(at({0, 0, 5}), 0U);
    EXPECT_EQ(at({5, 0, 0}), 1U);
    // A height of 6 reaches 3 up from the centre, where the old size ended at 0.5.
    box.SetSize({1, 6, 1});
    EXPECT_EQ(at({5, 3, 0}), 1U);
    parent.SetActive(false);
    EXPECT_EQ(at({5, 0, 0}), 0U);
    // Moved while inactive, the box must turn up at its new place when it is activated again.
    parent.transform.SetPosition({1, 0, 0});
    parent.SetActive(true);
    EXPECT_EQ(at({6, 0, 0}), 1U);
    // Turned by 45 degrees, the bounds of these two overlap in both places.
    EXPECT_THAT(Physics::OverlapBox({7.0f, 0, 1.0f}, Vec3(0.5f), Euler(0, 45, 0)), IsEmpty());
    // The box's nearest corner is at (6.5, 0.5). The turned box reaches 0.5 towards it, and the
    // corner is 0.42 away here but 0.71 away in the query above.
    EXPECT_THAT(Physics::OverlapBox({6.8f, 0, 0.8f}, Vec3(0.5f), Euler(0, 45, 0)), testing::SizeIs(1));
    EXPECT_THROW(parent.Add<MeshCollider>().SetMesh({kZero}, {0, 0, 1}), std::invalid_argument);
}

TEST(BoxDetector, ReportsOtherCapsulesOnceEachWay) {
    TestApp game;
    SceneObject& owner = SceneObject::Create("owner");
    owner.Add<CapsuleCollider>();
    auto& detector = owner.Add<BoxDetector>();
    detector.center = {0, 0, 1};
    // This box lies within the detector's reach but is no capsule, so it must not be reported.
    Box({0, 0, 2}, kOne);
    auto& prey = SceneObject::Create("prey").Add<CapsuleCollider>();
    std::vector<Ref<CapsuleCollider>> held;
    std::vector<std::string> lines;
    detector.Bind(
        owner, held, [&](Collider& c) { lines.push_back("+" + c.object.name); },
        [&](Collider& c) { lines.push_back("-" + c.object.name); });
    owner.transform.SetLocalScale(Vec3(2));
    // Scaled by 2, the detector spans z from 1 to 3, and the prey has a radius of 0.5. At 3.6 it
    // ends at 3.1, outside; at 3.4 it reaches 2.9, inside; at 0.4 it ends at 0.9, outside again.
    for (const auto& [z, count] : {std::pair(3.6f, 0U), {3.4f, 1U}, {2.0f, 1U}, {0.4f, 0U}}) {
        prey.transform.SetPosition({0, 0, z});
        detector.Cast();
        EXPECT_EQ(held.size(), count);
    }
    EXPECT_THAT(lines, ElementsAre("+prey", "-prey"));
}

}  // namespace
