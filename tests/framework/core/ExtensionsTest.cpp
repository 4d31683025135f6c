/*
 * Calls the collection, maths, string and transform helpers with small literal inputs and compares
 * the results with values worked out by hand. The cases share no data. Within a case the order
 * matters, because later checks build on the list, pose or tree that earlier calls left behind.
 */
#include <numeric>

#include "framework/core/ExtensionsHierarchy.h"
#include "framework/core/ExtensionsList.h"
#include "framework/core/ExtensionsMath.h"
#include "framework/core/ExtensionsString.h"
#include "framework/core/ExtensionsTransform.h"
#include "support/TestApp.h"

namespace Ostrel {
namespace {

using namespace testing;
using support::Near;

struct ExtensionsTest : Test, support::TestApp {};

TEST_F(ExtensionsTest, IndicesClampWrapOrFail) {
    const std::array five = {10, 11, 12, 13, 14};
    // Rows hold the index and the expected clamped, wrapped and safe results. With five elements,
    // -6 wraps to position 4 and gives 14, while the safe lookup gives 0, the default int, for an
    // index outside 0 to 4.
    for (const auto& [index, clamped, wrapped, safe] : {std::tuple(-6, 10, 14, 0),
                                                        {-5, 10, 10, 0},
                                                        {-1, 10, 14, 0},
                                                        {4, 14, 14, 14},
                                                        {5, 14, 10, 0},
                                                        {7, 14, 12, 0}}) {
        EXPECT_EQ(GetClamp(five, index), clamped);
        EXPECT_EQ(GetLoop(five, index), wrapped);
        EXPECT_EQ(GetSafe(five, index), safe);
    }
    std::vector<int> list = {1, 2};
    EXPECT_THROW(Swap(list, 0, 2), std::out_of_range);
    // Braces evaluate from left to right, so the pops yield 2, 1 and then 0 from the emptied list.
    // The checks below need it empty.
    EXPECT_THAT((std::array{Pop(list), Pop(list), Pop(list)}), ElementsAre(2, 1, 0));
    EXPECT_THROW(Last(list), std::out_of_range);
    EXPECT_THROW(GetClamp(list, 0), std::out_of_range);
    EXPECT_THROW(GetRandom(list), std::out_of_range);
    EXPECT_THROW(GetLoop(list, 3), std::out_of_range);
}

TEST_F(ExtensionsTest, ShufflesAreUniformAlsoBeyond255Elements) {
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list = {1, 2, 3};
        Shuffle(list);
        ++orders[list];
    }
    // 1000 each, give or take seven standard deviations.
    EXPECT_THAT(orders, AllOf(SizeIs(6), Each(Pair(_, AllOf(Gt(800), Lt(1200))))));

    std::array<int, 1000> array{};
    std::iota(array.begin(), array.end(), 0);
    const auto original = array;
    Shuffle(array);
    EXPECT_TRUE(std::ranges::is_permutation(array, original));
    // Left in order, the last 300 places would average 849.5. A uniform shuffle brings them near
    // 499.5.
    EXPECT_NEAR(std::accumulate(array.begin() + 700, array.end(), 0) / 300.0, 500, 100);
}

TEST_F(ExtensionsTest, AnglesRoundingAndMarkup) {
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) EXPECT_NEAR(ToAngle(Rotate({0, 1}, -angle)), angle, 1e-3);
    // The exact angle lies so close below 360 that a float would round it to 360, which must not
    // come out.
    EXPECT_LT(ToAngle({-1e-9f, 1}), 360);
    // Halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2.
    EXPECT_EQ(RoundToInt({0.5f, 1.5f, -2.5f}), Vec3Int(0, 2, -2));
    // The upper bound is exclusive, which leaves 2 as the one possible result.
    EXPECT_EQ(RandomWithin(Vec2Int(2, 3)), 2);
    EXPECT_EQ(SetColor("go", Color{2, 0.5f, -1, 1}), "<color=#FF8000FF>go</color>");
}

TEST_F(ExtensionsTest, AxisOperationsKeepTheOtherAxesInTheirOwnSpace) {
    const Template prop("prop", [](SceneObject& root) { root.transform.SetLocalPosition({1, 2, 3}); });
    SceneObject& parent = Create(prop, {10, 0, 0}, Euler(0, 90, 0));
    EXPECT_THAT(Create(prop, parent, true).transform.Position(), Near({1, 2, 3}));
    Transform& child = Create(prop, parent).transform;
    // The parent's quarter turn maps local (1, 2, 3) to (3, 2, -1), and its position adds 10 to x.
    EXPECT_THAT(child.Position(), Near({13, 2, -1}));
    SetXZ(child, 15, 4);
    TranslateLocalX(child, 1);
    // World (15, 2, 4) is local (-4, 2, 5) under the turned parent, and the local step then adds 1
    // to x.
    EXPECT_THAT(child.LocalPosition(), Near({-3, 2, 5}));
    SetScaleXY(child, 3);
    ScaleByYZ(child, 2, 5);
    EXPECT_THAT(child.LocalScale(), Near({3, 6, 5}));
    RotateAroundX(child, 90);
    EXPECT_THAT(child.Up(), Near(kRight));
}

TEST_F(ExtensionsTest, TreeOperationsTreatInactiveChildrenAsTheySay) {
    SceneObject& root = SceneObject::Create("r");
    root.AddChild("c").AddChild("d");
    SceneObject& hidden = root.AddChild("a");
    root.AddChild("b");
    hidden.SetActive(false);
    SortAlphabetically(root.transform);
    std::string walk;
    RecursiveAction(root.transform, [&](Transform& each) { walk += each.object.name; });
    // The walk goes parent first and includes the inactive "a".
    EXPECT_EQ(walk, "rabcd");

    SetLayersRecursively(root.transform, "Ladder");
    SetLayerRecursively(root, Layer::Ground);
    // The second call passes over inactive objects, so "a" keeps the layer from the first.
    EXPECT_EQ(hidden.layer, Layer::Ladder);
    EXPECT_EQ(root.Find("d")->layer, Layer::Ground);
    DestroyChildrenImmediate(root.transform);
    EXPECT_EQ(root.ChildCount(), 0U);
}

}  // namespace
}  // namespace Ostrel
