/*
 * Drives whole scenes through a test app and checks when component code runs, in what order, and
 * when it stops for good. Busy keeps every kind of callback pending and can end its own object
 * from inside one of them, while Recorder writes hook names to a log that the tests compare. Both
 * report through references to the test's own variables, so results can still be read once the
 * objects are gone. Frames and seconds pass only when a test asks the app for them, except in the
 * phase timing test, which sleeps in real time.
 */
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Has one of everything pending, each of which counts a call and may end the object from inside.
class Busy : public Component {
public:
    // Both are kept by reference and must outlive the component; the test reads the count after
    // the component has ended.
    Busy(Event<>& event, int& calls) : _event(event), _calls(calls) {}

    // Compared with the kind given to Called. Until the test sets it, it matches no kind, so the
    // unset function below is not called.
    std::string endFrom;
    std::function<void(SceneObject&)> end;

private:
    void OnCreate() override {
        // Passing this ties the subscription to the component: the test expects the event to have
        // no listeners left once the component has ended.
        _event.Add(this, [this] { Called("event"); });
        tween::Value(this, 0.0f, 1.0f, 9, [this](float) { Called("tween"); });
        Sequence(this).AppendInterval(0.1f).AppendCallback([this] { Called("sequence"); }).SetLoops(-1);
        Repeat();
        StartRoutine(Loop("routine"));
        RunTask(this, Loop("task"));
    }
    void OnUpdate() override { Called("update"); }
    void Repeat() {
        AfterRealTime(this, 0.1f, [this] {
            // Books the next call before reporting this one, so an end from inside Called finds
            // another delayed call already pending, which must then never come.
            Repeat();
            Called("delayed");
        });
    }
    // The kind is taken by value because a coroutine keeps its own copy of such a parameter. A
    // reference to the temporary string made by the caller would dangle after the first wait.
    Task Loop(std::string kind) {
        for (;;) {
            co_await Pause();
            Called(kind);
        }
    }
    // A coroutine of its own, so an end that comes from elsewhere finds the loop suspended two
    // coroutines deep.
    static Task Pause() { co_await Seconds(0.1f); }
    // Counts first, so the call that ends the object is part of the total the test takes at the
    // end. Calling end comes last because it may destroy this component, and no member may be
    // touched after that.
    void Called(const std::string& kind) {
        ++_calls;
        if (kind == endFrom) end(object);
    }

    Event<>& _event;
    int& _calls;
};

// Tries 5 endings from each of 7 callbacks, 35 runs in all, each with an app of its own so that
// nothing carries over.
TEST(Lifetime, NothingIsCalledAfterAnObjectEnds) {
    const std::map<std::string, std::function<void(SceneObject&)>> endings = {
        {"destroy", [](SceneObject& object) { object.Destroy(); }},
        {"at once", [](SceneObject& object) { object.DestroyImmediate(); }},
        {"parent", [](SceneObject& object) { object.Parent()->DestroyImmediate(); }},
        {"component", [](SceneObject& object) { object.Get<Busy>()->Destroy(); }},
        {"unload", [](SceneObject&) { Scenes::Load("Empty"); }},
    };
    for (const auto& [how, end] : endings) {
        for (const char* from : {"event", "tween", "sequence", "delayed", "routine", "task", "update"}) {
            SCOPED_TRACE(how + " from " + from);
            support::TestApp app;
            Scenes::Register("Empty", [] {});
            Event<> event;
            int calls = 0;
            // The Ref does not keep the component alive: it turns false when the component ends,
            // which is what the wait below looks for.
            const Ref busy = SceneObject::Create("Parent").AddChild("Busy").Add<Busy>(event, calls);
            busy->endFrom = from;
            busy->end = end;

            // Ends the object here in the "event" runs; in the others it only adds to the count,
            // and the end comes from a later frame.
            event.Raise();
            // Waits because not every ending is immediate: a scene load, for one, takes effect in
            // a later frame.
            ASSERT_TRUE(app.RunUntil([&] { return !busy; }, 1));
            const int callsAtEnd = calls;
            // A second raise and a further second, ten times the 0.1 s the repeating callbacks
            // wait, give anything left behind the chance to show in the count.
            event.Raise();
            app.Run(1);
            EXPECT_EQ(calls, callsAtEnd);
            EXPECT_EQ(event.Count(), 0);
            EXPECT_THROW((void)busy->Enabled(), std::logic_error);
        }
    }
}

// Logs each hook as the object's name and the hook, such as "parent enable". Several share one
// log, so its order is the order of calls across objects.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, int order = 0) : _log(log), _order(order) {}
    // Lower values run first: -50 puts "early" ahead of the others, although it is created after
    // them.
    int ExecutionOrder() const override { return _order; }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
    void Note(const std::string& hook) { _log.push_back(object.name + " " + hook); }

    std::vector<std::string>& _log;
    int _order;
};

// The child gets its Recorder before the parent does, so the expected parent-first order cannot
// come from the order of adding. The hidden object is switched off before the build ends and logs
// nothing, not even "create", so hooks wait until the build function is done.
TEST(Hooks, RunByExecutionOrderThenParentsFirst) {
    std::vector<std::string> log;
    support::TestApp app(50);
    Scenes::Register("Scene", [&] {
        SceneObject& parent = SceneObject::Create("parent");
        parent.AddChild("child").Add<Recorder>(log);
        parent.Add<Recorder>(log);
        SceneObject::Create("early").Add<Recorder>(log, -50);
        SceneObject& hidden = parent.AddChild("hidden");
        hidden.Add<Recorder>(log);
        hidden.SetActive(false);
    });
    Scenes::AddStartHook([&] { log.emplace_back("hook"); });
    Scenes::Load(0);
    app.Frames();

    std::vector<std::string> expected = {"early create", "early enable", "parent create", "parent enable",
                                         "child create", "child enable", "hook"};
    // Grouped by hook, not by object: all three starts, then all three fixed updates, and so on,
    // 12 entries after the 7 above.
    for (const std::string hook : {" start", " fixed", " update", " late"}) {
        for (const char* name : {"early", "parent", "child"}) expected.push_back(name + hook);
    }
    // Empties the log as it compares, so the check below sees only what the endings add.
    EXPECT_EQ(std::exchange(log, {}), expected);

    // Both objects are disabled before either is destroyed, and neither gets "quit", which goes to
    // what is still there when the app quits.
    Scenes::FindObject("parent")->DestroyImmediate();
    app.Quit();
    EXPECT_THAT(log, ElementsAre("parent disable", "child disable", "parent destroy", "child destroy", "early quit",
                                 "early disable", "early destroy"));
}

TEST(Hooks, AnExceptionIsLoggedWithTheObjectAndTheFrameGoesOn) {
    struct Faulty : Component {
        // Using an empty Ref throws, which makes this update fail in every frame it runs.
        void OnUpdate() override { Ref<SceneObject>()->Destroy(); }
    };
    std::vector<std::string> log;
    support::TestApp app;
    SceneObject::Create("Root").AddChild("Leaf").Add<Faulty>();
    SceneObject::Create("next").Add<Recorder>(log);
    app.Frames();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Faulty on Root/Leaf: used an empty or dead reference")));
    EXPECT_THAT(log, testing::Contains("next update"));
}

// Adds one after each finished wait, so the count is the number of whole seconds the coroutine has
// lived through. The pointer must stay valid as long as it runs.
Task Count(int* count) {
    for (;; ++*count) co_await Seconds(1);
}

// The routine counts 1 in the first second and then stops. The task goes on to 3, and the call due
// after 2 s comes once, while the object is inactive.
TEST(Routines, StopWithDeactivationWhileTasksAndDelayedCallsGoOn) {
    support::TestApp app;
    auto& host = SceneObject::Create("Host").Add<Component>();
    int routine = 0, task = 0, delayed = 0;
    host.StartRoutine(Count(&routine));
    RunTask(host, Count(&task));
    After(host, 2, [&] { ++delayed; });
    app.Run(1);
    // The last switch leaves the object inactive for the two seconds that follow, so whatever
    // still counts does so on an inactive object.
    host.object.SetActive(false);
    host.object.SetActive(true);
    host.object.SetActive(false);
    app.Run(2);
    EXPECT_EQ(std::tuple(routine, task, delayed), std::tuple(1, 3, 1));
}

TEST(Time, AHoldStopsGameTimeOnlyAndALongFrameIsBounded) {
    support::TestApp app;
    SceneObject& holder = SceneObject::Create("Advert");
    Time::Hold(holder);
    app.Run(1);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_NEAR(Time::RealNow(), 1, 1e-6);

    // The hold ends with its holder; no call releases it.
    holder.DestroyImmediate();
    int steps = 0;
    app.app->On(Phase::Physics).Add(*app.app, [&] { ++steps; });
    // Puts a minute between two frames; the one frame that follows may run the physics phase only
    // 5 times to catch up.
    app.clock.Advance(60);
    app.Frames();
    EXPECT_EQ(steps, 5);
}

TEST(Scenes, ALoadWaitsAtItsGateAndKeepsMarkedObjects) {
    support::TestApp app;
    Scenes::Register("Next", [] { SceneObject::Create("New"); });
    const Ref old = SceneObject::Create("Old");
    const Ref kept = SceneObject::Create("Kept").AddChild("Inner");
    kept->KeepAcrossScenes();

    const auto load = Scenes::Load("Next");
    // Must be set before the next frame: Load returns with the old scene still in place, and a
    // frame with the gate open makes the switch.
    load->allowActivation = false;
    app.Frames(3);
    EXPECT_TRUE(old && !load->isDone && load->progress == SceneLoad::kReady);
    load->allowActivation = true;
    app.Frames();
    EXPECT_TRUE(!old && kept && load->isDone && Scenes::FindObject("New")->IsActive());
    EXPECT_EQ(Scenes::Active().name, "Next");
    // An unknown name throws from Load itself, whereas a build that fails is reported later
    // through the load's failed flag.
    EXPECT_THROW(Scenes::Load("Missing"), std::invalid_argument);
}

// The build throws while the "Half" object is being filled. A count of 1 shows that the half-made
// object is gone too and only "Old" remains.
TEST(Scenes, AFailedBuildLeavesTheOldSceneWhole) {
    support::TestApp app;
    Scenes::Register("Broken",
                     [] { Template("Half", [](SceneObject&) { Template::Named("Missing"); }).Instantiate(); });
    const Ref old = SceneObject::Create("Old");
    const auto load = Scenes::Load("Broken");
    app.Frames();
    EXPECT_TRUE(load->failed && old);
    EXPECT_EQ(Scenes::ObjectCount(), 1);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("no Template named \"Missing\"")));
}

TEST(App, StartsAfreshAfterAQuit) {
    struct Counter {
        int value = 0;
    };
    support::TestApp app;
    Global<Counter>().value = 7;
    const Ref object = SceneObject::Create("Old");
    app.Restart();
    EXPECT_EQ(Global<Counter>().value, 0);
    EXPECT_FALSE(object);
}

TEST(App, TimesWorkDoneWithinAPhaseApartFromIt) {
    // Real time: what is timed apart sleeps far longer than the phase takes for itself.
    constexpr double kApart = 0.03;
    support::TestApp app;
    bool first = true;
    app.app->On(Phase::CameraRig).Add(*app.app, [&] {
        // Only the first frame does the timed work, so the second can show that the figure for the
        // phase goes back to 0.
        if (!std::exchange(first, false)) return;
        app.app->Timed(Phase::Pose, [&] { std::this_thread::sleep_for(std::chrono::duration<double>(kApart)); });
    });
    app.Frames();
    EXPECT_GE(app.app->SecondsIn(Phase::Pose), kApart);
    EXPECT_LT(app.app->SecondsIn(Phase::CameraRig), kApart / 2);
    app.Frames();
    EXPECT_EQ(app.app->SecondsIn(Phase::Pose), 0) << "counted afresh each frame";
}

TEST(Transform, FollowsItsParentAndKeepsItsPoseWhenMoved) {
    support::TestApp app;
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.AddChild("Child", {0, 0, 1});
    EXPECT_THAT(child.transform.Position(), support::Near({0, 0, 1}));
    // The child's offset (0, 0, 1) doubles to 2, the turn takes +z to +x, and the parent's (5, 0,
    // 0) makes it (7, 0, 0).
    parent.transform.SetPose({5, 0, 0}, Euler(0, 90, 0)).SetLocalScale(Vec3(2));
    EXPECT_THAT(child.transform.Position(), support::Near({7, 0, 0}));
    // The way back: (7, 2, -4) less the child's position is (0, 2, -4), the turn undone gives (4,
    // 2, 0), and half of that is (2, 1, 0).
    EXPECT_THAT(child.transform.PointToLocal({7, 2, -4}), support::Near({2, 1, 0}));

    // Without a parent, the local values must take over the world pose, including the scale and
    // turn that came from the parent.
    child.SetParent(nullptr);
    EXPECT_THAT(child.transform.LocalPosition(), support::Near({7, 0, 0}));
    EXPECT_THAT(child.transform.LocalScale(), support::Near(Vec3(2)));
    EXPECT_THAT(child.transform.Forward(), support::Near(kRight));
}

}  // namespace
}  // namespace engine
