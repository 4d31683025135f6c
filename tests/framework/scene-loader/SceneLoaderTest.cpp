/*
 * Runs the scene loader through whole transitions and checks the order of its fade events, its
 * timing, its progress values and its recovery from failures. The fixture registers the scenes and
 * a loader whose events write to a trace together with the active scene's name. Each request is
 * followed by Finish(), which waits for the transition to end and hands over the trace.
 */
#include "engine/core/Time.h"
#include "framework/scene-loader/SceneLoader.h"
#include "framework/scene-loader/SceneLoaderButton.h"
#include "support/TestApp.h"

namespace Ostrel {
namespace {

using namespace testing;
using engine::Ref;

struct SceneLoaderTest : Test, support::TestApp {
    // The order of registration gives the scenes their indices: Home is 0, Course 1 and Broken 2.
    SceneLoaderTest() {
        for (const char* name : {"Home", "Course"}) Scenes::Register(name, [] { SceneObject::Create("scenery"); });
        Scenes::Register("Broken", [] { throw std::runtime_error("bad course"); });
        Resources::Register<SceneLoaderSos>(SceneLoaderSos::Path(), [this] {
            return SceneLoaderSos{._prefab = {"loader", [this](SceneObject& root) { Bind(root.Add<SceneLoader>()); }}};
        });
        Scenes::Load("Home");
        Frames();
    }

    void Bind(SceneLoader& loader) {
        loader._fadeInDuration = loader._fadeOutDuration = 0.5f;
        loader._loadMinDuration = 1;
        const auto note = [this](const char* what) {
            // The name is read when the event fires, so the trace shows between which two events
            // the scene changed.
            return [this, what] { trace.push_back(what + Scenes::Active().name); };
        };
        loader._eventFadeInStart.Add(loader, note("covering "));
        loader._eventFadeInEnd.Add(loader, note("covered "));
        loader._eventFadeOutStart.Add(loader, note("uncovering "));
        loader._eventFadeOutEnd.Add(loader, note("uncovered "));
        loader._onLoadProgress.Add(loader, [this](float value) { progress.push_back(value); });
    }

    std::vector<std::string> Finish() {
        EXPECT_TRUE(RunUntil([] { return !SceneLoader::Instance()->IsTransiting(); }));
        // Leaves the trace empty, so the next transition is judged by itself.
        return std::exchange(trace, {});
    }

    std::vector<std::string> trace;
    std::vector<float> progress;
};

TEST_F(SceneLoaderTest, TheSceneChangesBehindTheFadeInRealTimeAndOtherRequestsAreDropped) {
    Time::SetScale(0);
    const double began = Time::RealNow();
    SceneLoaderHelper::Load("Course");
    // Arrives while the first transition is running and is dropped, so the trace shows no return
    // to Home.
    SceneLoaderHelper::Load("Home");
    EXPECT_THAT(Finish(), ElementsAre("covering Home", "covered Home", "uncovering Course", "uncovered Course"));
    // Fading in takes 0.5, the minimum load 1 and fading out 0.5 seconds, in real time since game
    // time is stopped.
    EXPECT_NEAR(Time::RealNow() - began, 2, 0.05);
    EXPECT_THAT(std::vector(progress.begin(), progress.begin() + 3), ElementsAre(0, FloatEq(0.63f), FloatEq(0.7f)));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end() - 1));
    EXPECT_EQ(progress.back(), 1);

    const Ref<SceneObject> scenery = Scenes::FindObject("scenery");
    scenery->Add<Button>();
    scenery->Add<SceneLoaderButton>().Button_OnClick();
    EXPECT_THAT(Finish(), Contains("uncovered Course"));
    // With no scene set, the button loaded Course again. The name is unchanged, and only the lost
    // object proves the reload.
    EXPECT_FALSE(scenery);
}

TEST_F(SceneLoaderTest, FailuresLeaveTheScreenUncoveredAndTheLoaderUsable) {
    SceneLoaderHelper::Load("Nowhere");
    // An unknown name is refused before the fade begins, so no event fires.
    EXPECT_THAT(Finish(), IsEmpty());
    SceneLoaderHelper::Load("Broken");
    // This scene fails while being built, when the screen is already covered. The fade out still
    // runs and Home stays active.
    EXPECT_EQ(Finish().back(), "uncovered Home");

    auto& fadeInEnd = SceneLoader::Instance()->_eventFadeInEnd;
    const Subscription faulty = fadeInEnd.Add(*app, [] { throw std::runtime_error("bad fade"); });
    SceneLoaderHelper::Load("Course");
    // A listener that throws ends the change of scene but not the fade out.
    EXPECT_EQ(Finish().back(), "uncovered Home");
    // Without this the same listener would spoil the next load as well.
    fadeInEnd.Remove(faulty);

    SceneLoaderHelper::Load(1);
    EXPECT_EQ(Finish().back(), "uncovered Course");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("bad course"), HasSubstr("bad fade")));
}

}  // namespace
}  // namespace Ostrel
