/*
 * Follows numbered items through a pool that keeps at most two idle.
 */
#include <gmock/gmock.h>

#include "engine/core/ObjectPool.h"

namespace engine {
namespace {

TEST(ObjectPoolTest, ReusesTheLatestItemAndLetsGoOfTheSurplus) {
    int made = 0;
    std::vector<int> destroyed;
    ObjectPool<int> pool(
        {.create = [&] { return ++made; }, .onDestroy = [&](int item) { destroyed.push_back(item); }, .maxSize = 2});
    // All three are taken before any goes back: 1 and 2 are kept, and 3 is surplus and destroyed
    // at once.
    for (const int item : {pool.Get(), pool.Get(), pool.Get()}) pool.Release(item);
    EXPECT_THROW(pool.Release(1), std::logic_error);
    EXPECT_EQ(pool.Get(), 2);
    // Only 1 is idle here, as 2 is out.
    pool.Clear();
    EXPECT_THAT(destroyed, testing::ElementsAre(3, 1));
    EXPECT_EQ(pool.Get(), 4);
}

}  // namespace
}  // namespace engine
