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

}  // namespace
}  // namespace Ostrel
