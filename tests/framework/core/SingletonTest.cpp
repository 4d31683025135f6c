/*
 * Covers per-frame callbacks and two kinds of singleton, one living on a scene object and one
 * loaded as an asset. Components write into a shared string, whose text shows the order of calls.
 * Scene loads and restarts then show which instances survive and when a lookup tries again.
 */
#include "engine/storage/Files.h"
#include "framework/asset-singleton/ScriptableObjectSingleton.h"
#include "framework/core/MonoCallback.h"
#include "support/TestApp.h"

namespace Ostrel {
namespace {

using namespace testing;
using engine::Ref;

// Leaves its letter for Tick, a dash for OnUpdate and a dot for LateTick. The string belongs to
// the test and must outlive the ticking.
struct Ticker : MonoBase {
    Ticker(std::string& log, char name) : trace(log), letter(name) {}
    void Tick() override { trace += letter; }
    void LateTick() override { trace += '.'; }
    void OnUpdate() override { trace += '-'; }

    std::string& trace;
    char letter;
};

struct Manager : MonoSingleton<Manager> {
    // Ends the manager with its scene, which the test of a destroyed slot relies on.
    [[nodiscard]] bool PersistAcrossScenes() const override { return false; }
};

struct Tuning : ScriptableObjectSingleton<Tuning> {
    static constexpr std::string_view kLookupName = "Game.Tuning";
    static Tuning Read(const JsonAsset& json) { return {.speed = json.Get<int>("speed")}; }
    int speed = 0;
};

struct SingletonTest : Test, support::TestApp {
    void LoadScene(std::function<void()> build) {
        Scenes::Register("scene", std::move(build));
        // Loads by index, taking the last registered scene, and runs frames so that the switch is
        // done on return.
        Scenes::Load(static_cast<int>(Scenes::Names().size()) - 1);
        Frames();
    }
};

TEST_F(SingletonTest, TicksComeBeforeOrdinaryUpdatesAndAReEnabledComponentGoesLast) {
    std::string trace;
    SceneObject& object = SceneObject::Create("tickers");
    Ticker& first = object.Add<Ticker>(trace, 'a');
    object.Add<Ticker>(trace, 'b');
    first.SetEnabled(false);
    first.SetEnabled(true);
    Frames();
    // Ticks of both components come first, then the updates, then the late ticks. Toggling before
    // the first frame cost no place.
    EXPECT_EQ(std::exchange(trace, ""), "ab--..");
    first.SetEnabled(false);
    Frames();
    EXPECT_EQ(std::exchange(trace, ""), "b-.");
    first.SetEnabled(true);
    Frames();
    // Being enabled again after running without it puts "a" behind "b".
    EXPECT_EQ(trace, "ba--..");
}

TEST_F(SingletonTest, TheFirstInstanceWinsAndADestroyedSlotWaitsForANewOne) {
    // Instance() only looks, whereas SafeInstance() creates the object when none has existed.
    EXPECT_FALSE(Manager::Instance());
    const Ref<Manager> first = Manager::SafeInstance();
    EXPECT_EQ(first->object.name, "[Singleton] Manager");
    const Ref<Manager> copy = SceneObject::Create("copy").Add<Manager>();
    std::string trace;
    copy->object.AddChild("part").Add<Ticker>(trace, 'a');
    Frames();
    EXPECT_FALSE(copy);
    EXPECT_EQ(trace, "") << "the copy never starts";
    EXPECT_TRUE(Manager::HasInstance() && Manager::Instance() == first);

    LoadScene([] {});
    EXPECT_TRUE(Manager::IsDestroyed());
    // Once destroyed, the slot is not refilled on request; a newly added component has to claim
    // it.
    EXPECT_FALSE(Manager::SafeInstance());
    LoadScene([] { SceneObject::Create("next").Add<Manager>(); });
    EXPECT_EQ(Manager::Instance()->object.name, "next");
}

TEST_F(SingletonTest, AHubFirstAskedForWhileASceneIsBuiltStillSurvivesIt) {
    int changes = 0;
    LoadScene([&] { MonoCallback::SafeInstance()->EventActiveSceneChanged.Add(*app, [&](auto&&...) { ++changes; }); });
    LoadScene([] {});
    // One change comes from the load in which the hub was created and one from the next, so it
    // outlived both.
    EXPECT_EQ(changes, 2);
}

TEST_F(SingletonTest, AnAssetComesFromResourcesOrItsFileAndIsRetriedWhileMissing) {
    settings.assetsDir = dataFolder.path;
    Restart();
    EXPECT_FALSE(Tuning::Instance());
    std::filesystem::create_directory(dataFolder.path / "ScriptableObjectSingleton");
    Files::WriteAtomically(dataFolder.path / "ScriptableObjectSingleton/Game.Tuning.json", R"({"speed": 4})");
    // The earlier miss was not remembered, so the file is found without a restart.
    EXPECT_EQ(Tuning::Instance()->speed, 4);

    Restart();
    Resources::Register<Tuning>("ScriptableObjectSingleton/Game.Tuning", [] { return Tuning{.speed = 9}; });
    ++Tuning::Instance()->speed;
    Resources::ReleaseUnused();
    // The registered 9 wins over the 4 still on disk. The increment survives the release, because
    // a reload would give 9 again.
    EXPECT_EQ(Tuning::Instance()->speed, 10);
}

}  // namespace
}  // namespace Ostrel
