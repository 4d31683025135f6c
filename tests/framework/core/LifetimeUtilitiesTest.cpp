/*
 * Checks two ways of tying lifetimes to a scene object: a countdown that ends the object itself,
 * and bindings that release loaded assets when their holder is destroyed. Refs and a weak pointer
 * observe the outcome without keeping anything alive.
 */
#include "engine/core/Time.h"
#include "framework/core/GameObjectAutoDestruct.h"
#include "framework/core/LifetimeBinding.h"
#include "support/TestApp.h"

namespace Ostrel {
namespace {

using namespace testing;
using engine::Ref;
using LifetimeBindingAddressable::BindTo;

struct LifetimeUtilitiesTest : Test, support::TestApp {};

TEST_F(LifetimeUtilitiesTest, TheCountdownBeginsAfreshOnEveryEnable) {
    int ended = 0;
    const Ref<SceneObject> puff = Template("puff", [&](SceneObject& root) {
                                      auto& timer = root.Add<GameObjectAutoDestruct>();
                                      timer._delay = 1;
                                      timer._deactiveOnly = true;
                                      timer.EventDestruct.Add(timer, [&](SceneObject&) { ++ended; });
                                  }).Instantiate();
    TestApp::Run(0.9);
    puff->SetActive(false);
    puff->SetActive(true);
    TestApp::Run(0.9);
    // In all 1.8 seconds have passed, more than the delay of 1, but enabling restarted the count.
    // The next 0.2 bring it to 1.1.
    EXPECT_EQ(ended, 0);
    TestApp::Run(0.2);
    EXPECT_FALSE(puff->ActiveSelf());

    puff->Get<GameObjectAutoDestruct>()->_deactiveOnly = false;
    puff->Get<GameObjectAutoDestruct>()->_ignoreTimeScale = true;
    Time::SetScale(0);
    puff->SetActive(true);
    // Game time stands still here, so the countdown ends only because it ignores the time scale.
    TestApp::Run(1.1);
    EXPECT_FALSE(puff);
    // The event is raised for a deactivation as well as for a destruction.
    EXPECT_EQ(ended, 2);
}

TEST_F(LifetimeUtilitiesTest, BoundAssetsAreReleasedWithTheirObjectOrAtOnceWithoutOne) {
    Resources::Register<Template>("tree", [] { return Template("tree", [](SceneObject&) {}); });
    const std::weak_ptr<Template> loaded = Resources::Load<Template>("tree");
    const AssetReference reference("tree");
    SceneObject& holder = reference.Instantiate();
    BindTo(reference, holder);
    const auto asset = BindTo(LoadAsset<Template>("tree"), holder);
    const Ref<SceneObject> scenery = BindTo(LoadSceneInstance("tree"), holder).Result()->root;
    // Three bindings to one holder share a single component.
    EXPECT_THAT(holder.GetAll<LifetimeBinding>(), SizeIs(1));
    Resources::ReleaseUnused();
    // The bound handles still hold the asset, so releasing unused resources must not drop it.
    EXPECT_FALSE(loaded.expired());

    holder.Destroy();
    Frames();
    Resources::ReleaseUnused();
    EXPECT_TRUE(loaded.expired());
    EXPECT_FALSE(scenery);

    const auto orphan = LoadAsset<Template>("tree");
    // The scenery was destroyed with the holder, so this Ref is null. The handle is released
    // before the exception leaves, as otherwise nobody would be left to release it.
    EXPECT_THAT([&] { BindTo(orphan, scenery); },
                ThrowsMessage<std::invalid_argument>(StartsWith("gameObject is null")));
    EXPECT_FALSE(orphan.IsValid());
}

}  // namespace
}  // namespace Ostrel
