#include <gmock/gmock.h>

#include "content/course/Route.h"
#include "content/modes/deer/AutumnForest.h"
#include "content/modes/frog/Pond.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "support/CheckedDriver.h"

namespace content {
namespace {

/// A course whose open water kills, and what in it says so.
struct Water {
    const char* scene;
    float level;
    const char* prop;
    size_t fewest;
};

void PrintTo(const Water& water, std::ostream* out) {
    *out << water.scene << " " << water.prop;
}

class DeadlyWaterTest : public testing::TestWithParam<Water> {
protected:
    support::CheckedDriver game;
};

bool IsPartOfTheCourse(const SceneObject& object) {
    return static_cast<bool>(object.GetInParent<Route>());
}

/// Whether something of the course is solid above the water over that point.
bool IsUnderTheCourse(Vec3 point, float level) {
    constexpr float kHigh = 60;
    const Vec3 from(point.x, level + kHigh, point.z);
    const auto isFloor = [&](const RaycastHit& hit) {
        return hit.point.y > level && IsPartOfTheCourse(hit.collider->object);
    };
    return std::ranges::any_of(Physics::RaycastAll(from, kDown, kHigh, LayerMask::All(), Triggers::Ignore), isFloor);
}

void Collect(SceneObject& object, std::string_view name, std::vector<Ref<SceneObject>>& found) {
    if (object.name == name) found.emplace_back(object);
    for (const Ref<SceneObject>& child : object.Children()) Collect(*child, name, found);
}

// The posts stand and the fish swim only in open water, never through a floor, however far the fish have gone round.
// The foam may run under a boardwalk, as a river would.
TEST_P(DeadlyWaterTest, TheWarningsKeepToOpenWater) {
    const Water& water = GetParam();
    game.Open(water.scene);
    for (int look = 0; look < 8; ++look) {
        game.Wait(0.7);
        std::vector<Ref<SceneObject>> props;
        for (const Ref<SceneObject>& root : Scenes::Roots()) Collect(*root, water.prop, props);
        ASSERT_GE(props.size(), water.fewest);
        for (const Ref<SceneObject>& prop : props) {
            const Vec3 at = prop->transform.Position();
            ASSERT_FALSE(IsUnderTheCourse(at, water.level)) << at.x << ", " << at.z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Courses, DeadlyWaterTest,
                         testing::Values(Water{"MiniGame_Deer", AutumnForest::kRiverLevel, "WarningPost", 12},
                                         Water{"MiniGame_FrogJump", Pond::kWaterLevel, "Snapper", 12}));

}  // namespace
}  // namespace content
