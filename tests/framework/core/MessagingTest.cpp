#define FABLERUN_DEVELOPMENT 1

#include "framework/core/EventBus.h"
#include "framework/core/LDebug.h"
#include "framework/core/LValue.h"
#include "framework/core/StateMachine.h"
#include "support/TestApp.h"

namespace Ostrel {
namespace {

using namespace testing;

struct Ping : IEvent {};
struct Pong : IEvent {};
enum class Gait { Walk, Climbing, Unknown };

struct MessagingTest : Test, support::TestApp {};

TEST_F(MessagingTest, ChannelsAreSeparateAndEachSubscriptionCounts) {
    struct Listener : Object {
        void HearOnce(const Ping&) {
            ++heard;
            EventBus<Ping>::Unsubscribe(this, &Listener::HearOnce);
        }
        int heard = 0;
    } listener;
    EventBus<Ping>::Subscribe(&listener, &Listener::HearOnce);
    EventBus<Ping>::Subscribe(&listener, &Listener::HearOnce);
    EventBus<Ping>::Subscribe(&listener, std::function<void(const Ping&)>());
    EventBus<Pong>::Post({});
    EXPECT_EQ(listener.heard, 0);
    EventBus<Ping>::Post({});
    EventBus<Ping>::Post({});
    EXPECT_EQ(listener.heard, 2);
}

TEST_F(MessagingTest, AChangeOfStateStopsSwitchesStartsAndTells) {
    StateMachine<Gait> machine;
    std::vector<std::string> trace;
    const auto note = [&](const char* what) { return [&, what] { trace.push_back(what + machine.ToString()); }; };
    const auto change = [&](Gait gait) {
        machine.SetCurrentState(gait);
        return std::exchange(trace, {});
    };
    for (const Gait gait : {Gait::Walk, Gait::Climbing}) machine.AddState(gait, note("start "), {}, note("stop "));
    machine.EventStateChanged.Add(*app, [&](auto&) { trace.push_back("was " + EnumName(machine.PreviousState())); });

    machine.Update();
    EXPECT_THAT(change(Gait::Climbing), ElementsAre("start Climbing", "was Climbing"));
    EXPECT_THAT(change(Gait::Walk), ElementsAre("stop Climbing", "start Walk", "was Climbing"));
    machine.AddState(Gait::Walk, note("new start "), {}, note("new stop "));
    EXPECT_THAT(change(Gait::Walk), ElementsAre("stop Walk", "new start Walk", "was Walk"));
    EXPECT_THROW(change(Gait::Unknown), std::out_of_range);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("new stop Walk"));

    StateMachine<Gait> outer;
    machine.AddState(Gait::Climbing, {}, note("update "));
    outer.AddState(Gait::Walk, machine, Gait::Climbing);
    outer.SetCurrentState(Gait::Walk);
    outer.Update();
    EXPECT_THAT(trace, ElementsAre("new stop Walk", "was Walk", "update Climbing"));
}

TEST_F(MessagingTest, AnObservableValueStoresFirstAndReportsUnchangedValuesToo) {
    LValue<int> value(1);
    std::vector<int> seen;
    value.EventValueChanged.Add(*app, [&](int) { seen.push_back(value.Value()); });
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(MessagingTest, LogHeadersKeepTheColoursTheyAreDealt) {
    LDebug::LogWarning("A", "given", kBlack);
    LDebug::LogWarning("A", "first");
    for (const char* header : {"2", "3", "4", "5", "6", "7"}) LDebug::Log(header, "between");
    LDebug::LogWarning<Object>("eighth");
    LDebug::LogWarning("plain");
    LDebug::LogError("A", "again");
    EXPECT_THAT(TakeWarnings(), ElementsAre("[<color=#000000>A</color>] given", "[<color=#00FFFF>A</color>] first",
                                            "[<color=#FF0026>engine.Object</color>] eighth", "plain"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[<color=#00FFFF>A</color>] again"));
}

TEST_F(MessagingTest, LogShowsOutsideTextAsTheEngineLogDoes) {
    const std::string outside =
        "a\n12:00:00.000 E forged \"quoted\" \x0e\x0f<color=#00FF00>green</color> \x1b[31m \xC2\x9B \x7f é";
    // The line on standard error without its time, and the line as a capture holds it.
    const auto written = [&](const std::function<void()>& log) {
        internal::CaptureStderr();
        log();
        const std::string line = internal::GetCapturedStderr();
        const std::vector<std::string> captured = TakeWarnings();
        return std::pair(line.substr(line.find(' ')), captured);
    };
    const std::pair<std::function<void()>, std::function<void()>> cases[] = {
        {[&] { LDebug::LogWarning(outside); }, [&] { engine::Log::Warning("{}", outside); }},
        {[&] { LDebug::LogWarning(outside, kBlack); },
         [&] { engine::Log::Warning("<color=#000000>{}</color>", outside); }},
        {[&] { LDebug::LogWarning(outside, outside, kBlack); },
         [&] { engine::Log::Warning("[<color=#000000>{}</color>] {}", outside, outside); }},
    };
    for (const auto& [ldebug, engineLog] : cases) {
        const auto line = written(ldebug);
        EXPECT_EQ(line, written(engineLog));
        EXPECT_THAT(line.first,
                    HasSubstr(R"(a\n12:00:00.000 E forged "quoted" ??<color=#00FF00>green</color> ?[31m ? ? é)"));
    }
}

}  // namespace
}  // namespace Ostrel
