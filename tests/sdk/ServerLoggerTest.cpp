/*
 * Tests ServerLogger, the channel between the game and its socket server, together with the
 * RemotePref record it keeps on disk. Connect creates the channel against a local SocketServer and
 * waits for the session to open. A test then calls the channel or has the server emit through
 * Push, uses Settle to wait until both directions are drained, and checks what the server
 * received, what was logged and which callbacks ran. Restart from the base fixture begins a second
 * run while the peer goes on running, which is how stored state is checked.
 */
#include "SdkFixture.h"
#include "SocketServer.h"
#include "ZorvikSdk/Socket/Leaderboard.h"
#include "ZorvikSdk/Socket/RemotePref.h"
#include "ZorvikSdk/Socket/ServerLogger.h"
#include "engine/services/AttributionService.h"
#include "engine/storage/Files.h"

namespace sdk_test {
namespace {

namespace fs = std::filesystem;

// As members of the derived fixture, peer and channel are destroyed before the app and log server
// in SdkFixture.
struct ServerLoggerTest : SdkFixture {
    /// Returns the session start, once its reply has come.
    Json Connect() {
        // The address, headers and properties are set straight after Add, before waiting for the
        // server, because they have to be in place when the connection opens: the headers become
        // its query and the properties go into the session start.
        channel = SceneObject::Create("channel").Add<ServerLogger>();
        channel->serverAddress = peer.Address();
        // The ampersand and the space have a meaning in a query string, so this value arrives
        // intact only if it is escaped.
        channel->headers["who"] = "a&b c";
        channel->userProperties = {"score"};
        const Json start = peer.Next("init_session");
        Settle();
        return start;
    }
    /// Returns when the server has dealt with all that was sent, and its answers have been delivered.
    void Settle() {
        // Works as a round trip: the request to emit "settled" travels behind everything sent
        // earlier, and its echo behind the earlier answers. The handler refers to a local flag, so
        // it is tied to a local owner that ends with this call.
        const Object owner;
        bool settled = false;
        channel->SocketManager()->On("settled").Add(owner, [&](auto&&...) { settled = true; });
        Push(R"(["settled"])");
        Await([&] { return settled; });
    }
    /// Has the server emit [name, payload].
    void Push(const char* event) { channel->Send("test_emit", Json::parse(event)); }
    // Comparing the dumped text pins down the order of the keys as well as their values.
    std::string Next(const char* event) { return peer.Next(event).dump(); }
    [[nodiscard]] fs::path PrefFile() const { return app.dataFolder.path / RemotePref::kFileName; }

    SocketServer peer;
    Ref<ServerLogger> channel;
};

// Builds the text of a user just as the logger prints it; doubled braces are literal ones in fmt.
// User("me", 7) gives {"id":"me","rank":7,"country":"NZ","properties":{"score":"12"}}.
std::string User(const char* id, int rank) {
    return fmt::format(R"({{"id":"{}","rank":{},"country":"NZ","properties":{{"score":"12"}}}})", id, rank);
}

TEST_F(ServerLoggerTest, StartsASessionAndKeepsItsTokenSecretAcrossRuns) {
    Start();
    std::string advertId;
    AttributionService::Current().GetAttributionId({*app.app, [&](const std::string& id) { advertId = id; }});
    const Json start = Connect();
    ASSERT_NE(advertId, "");
    Json expected{
        {"accessToken", ""},    {"platform", 4},          {"version", 1},     {"timeZone", Device::TimeZoneName()},
        {"advertId", advertId}, {"remoteConfigId", 0},    {"launchCount", 1}, {"packageName", "com.zorvik.fablerun"},
        {"appId", 1},           {"properties", {"score"}}};
    EXPECT_EQ(start, expected);
    // The log shows the user from the reply but must not show the access token that came with it.
    EXPECT_THAT(TakeInfo(), AllOf(Contains(R"(OnInitSession: {"userInfo":)" + User("me", 7) + "}"),
                                  Each(Not(HasSubstr("secret-token")))));
    // The file holds the access token, so only its owner may read or write it.
    EXPECT_EQ(fs::status(PrefFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The new run reads the user and token back from the file before it connects. Its session
    // start then differs from the first in two fields only: the stored token and a launch count of
    // 2.
    Restart();
    EXPECT_EQ(peer.Next("disconnect"), "client namespace disconnect");
    EXPECT_EQ(RemotePref::Current().UserInfo->rank, 7);
    expected["accessToken"] = "secret-token";
    expected["launchCount"] = 2;
    EXPECT_EQ(Connect(), expected);
}

// The second component destroys itself within two frames, which the emptied Ref shows. Instance
// still gives the first channel, and the launch count stays at 1 because the copy opened no
// session.
TEST_F(ServerLoggerTest, ASecondCopyGoesWithoutStarting) {
    Connect();
    const Ref<ServerLogger> copy = SceneObject::Create("copy").Add<ServerLogger>();
    app.Frames(2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(ServerLogger::Instance(), channel);
    EXPECT_EQ(RemotePref::Current().LaunchCount, 1);
}

// A record with a field of the wrong type and one that is not JSON are treated alike: a warning, a
// fresh record, and the old text kept under the next free number.
TEST_F(ServerLoggerTest, SetsEachDamagedRecordAside) {
    std::ofstream(PrefFile()) << R"({"LaunchCount": "many"})";
    // The damaged count falls back to 0 and this launch adds one.
    EXPECT_EQ(Connect()["launchCount"], 1);
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr("LaunchCount")));
    Restart();
    // Written after the restart and before the first call to Current, so that the new run finds
    // the damaged text when it loads the record.
    std::ofstream(PrefFile()) << "{";
    EXPECT_EQ(RemotePref::Current().LaunchCount, 0);
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr("not valid JSON")));
    // The += operator on a path appends to the file name itself, whereas / would look for a file
    // inside a folder.
    EXPECT_THAT(Files::Read(PrefFile() += ".damaged-1"), Optional(HasSubstr("many")));
    EXPECT_EQ(Files::Read(PrefFile() += ".damaged-2"), "{");
}

TEST_F(ServerLoggerTest, StartsOneNewSessionAfterTheServerRestarts) {
    Connect();
    const Json first = peer.Next("connection");
    EXPECT_EQ(first["query"].dump(), R"({"EIO":"4","transport":"websocket","who":"a&b c"})");
    peer.Stop();
    Await([&] { return !channel->IsConnected(); });
    peer.Start();
    // The first reconnect attempt comes within about a second of the loss, so 1.1 seconds are
    // enough for it.
    app.Run(1.1);

    EXPECT_EQ(peer.Next("init_session")["accessToken"], "secret-token");
    const Json second = peer.Next("connection");
    // The new connection names the old one in its query, and the header then takes the new id,
    // ready for the next reconnect. The very first query has no session entry at all.
    EXPECT_EQ(second["query"]["session"], first["id"]);
    EXPECT_EQ(channel->headers["session"], second["id"]);
    Settle();
    // Received still counts the messages that Next has already taken, so 2 means one session start
    // for each connection.
    EXPECT_THAT(peer.Received("init_session"), SizeIs(2));
}

TEST_F(ServerLoggerTest, ReportsTheGameSessionOnPauseAndOnLosingFocus) {
    Connect();
    channel->listEventLogOffline.push_back({"cached", {"n", 1}});
    // The actions of both calls are joined in order into one report, [3,4,5].
    channel->AddGameSession({3, 4});
    channel->AddGameSession({5});
    app.Run(2);
    app.app->NotifyPause(true);
    Json session = peer.Next("game_session");
    EXPECT_NEAR(session["sessionTime"].get<double>(), 2, 0.02);
    // The measured time varies slightly, so it is checked with a tolerance and removed before the
    // exact comparison of the rest.
    session.erase("sessionTime");
    EXPECT_EQ(session.dump(), R"({"launchCount":1,"sessionId":"","actions":[3,4,5]})");
    // The queued event reaches the server as an ordinary log record, with its number 1 turned into
    // the text "1".
    EXPECT_EQ(Next("log"), R"({"event":"cached","n":"1"})");

    // Of these three calls only losing focus sends a report, which makes two in all. The second
    // report carries the session id that the server gave in answer to the first.
    app.app->NotifyPause(false);
    app.app->NotifyFocus(true);
    app.app->NotifyFocus(false);
    Settle();
    ASSERT_THAT(peer.Received("game_session"), SizeIs(2));
    EXPECT_EQ(peer.Next("game_session")["sessionId"], "game-1");
}

TEST_F(ServerLoggerTest, CarriesEveryQuestionAndReply) {
    Connect();
    TakeInfo();
    std::vector<int> raised;
    // One generic handler serves all five events because each reply type has a leaderBoardId, and
    // the order of the ids shows which replies came and when.
    const auto note = [&](const auto& reply) { raised.push_back(reply.leaderBoardId); };
    channel->OnLeaderBoard.Add(channel, note);
    channel->OnMyRank.Add(channel, note);
    channel->OnUpdateRank.Add(channel, note);
    channel->OnRankNotify.Add(channel, note);
    channel->OnRangeBoard.Add(channel, note);
    channel->GetLeaderBoard(1, 10, 20, {"p"});
    channel->GetMyRank(2, 5, 6, {});
    channel->FetchRank(3, "u");
    channel->GetRangeBoard(4, 1.5, true, 9.5, false, 7, 8, {"p", "q"});
    channel->GetUserInfo("u", {"p"});
    channel->UpdateProperty(Texts{"p"}, {"level", 3});
    Settle();

    EXPECT_EQ(Next("leader_board"), R"({"leaderBoardId":1,"from":10,"to":20,"properties":["p"]})");
    EXPECT_EQ(Next("my_rank"), R"({"leaderBoardId":2,"above":5,"below":6,"properties":[]})");
    EXPECT_EQ(Next("fetch_rank"), R"({"leaderBoardId":3,"userId":"u"})");
    EXPECT_EQ(Next("range_board"), R"({"leaderBoardId":4,"startScore":1.5,"startScoreInclusive":true,"endScore":9.5,)"
                                   R"("endScoreInclusive":false,"offset":7,"count":8,"properties":["p","q"]})");
    EXPECT_EQ(Next("user_info"), R"({"userId":"u","properties":["p"]})");
    EXPECT_EQ(Next("update_property"), R"({"keyValues":{"level":"3"},"properties":["p"]})");

    // FetchRank on board 3 brings two replies, a rank update and a rank notice, hence the repeated
    // 3. GetUserInfo and UpdateProperty raise none of these five events.
    EXPECT_THAT(raised, ElementsAre(1, 2, 3, 3, 4));
    // The ranks of 5000000000 and 6000000000 are above 4294967295, so they survive only in a
    // 64-bit field. UpdateProperty has no line here because it logs no reply.
    const std::string replies[] = {
        R"(ReceiveLeaderBoard: {"userInfos":[)" + User("a", 1) + "," + User("b", 2) + R"(],"leaderBoardId":1})",
        R"(ReceiveMyRank: {"userInfos":[)" + User("me", 7) + R"(],"leaderBoardId":2})",
        R"(ReceiveUpdateRank: {"id":"u","rank":5000000000,"total":6000000000,"leaderBoardId":3})",
        R"(ReceiveRankNotify: {"rankBelowFrom":1,"rankBelowTo":2,"below":)" + User("b", 2) +
            R"(,"above":null,"rankAboveFrom":3,"rankAboveTo":4,"leaderBoardId":3})",
        R"(ReceiveRangeBoard: {"userInfos":[)" + User("c", 3) + R"(],"leaderBoardId":4,"offset":7,"count":8})",
        R"(ReceiveUserInfo: {"userInfo":)" + User("u", 4) + R"(,"userId":"u"})"};
    EXPECT_THAT(TakeInfo(), ElementsAreArray(replies));
}

// An event is sent whole or not at all: no pairs, a key without a value, or the same key twice
// each stop it. Only the repeated key is logged as an error.
TEST_F(ServerLoggerTest, LogsOnlyWholeListsOfPairs) {
    Connect();
    channel->Log("empty", {});
    channel->Log("odd", {"a", 1, "b"});
    channel->Log("repeated", {"a", 1, "a", 2});
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("repeated")));
    channel->Log("level", {"won", true, "gap", LogValue()});
    channel->LogAdRevenue("house", 0.5, "USD", {"x", 1});
    channel->LogIAP("gem", 2.5, "EUR", "", {});

    // This being the first record to arrive proves that the three calls above sent nothing. The
    // null value is left out together with its key, true becomes "True", and the keys are sent in
    // alphabetical order.
    EXPECT_EQ(Next("log"), R"({"event":"level","won":"True"})");
    EXPECT_EQ(Next("log"), R"({"currency":"USD","event":"ad_revenue","revenue":"0.5","source":"house","x":"1"})");
    EXPECT_EQ(Next("log"),
              R"({"currency":"EUR","event":"in_app_purchase","product_id":"gem","receipt":"","revenue":"2.5"})");

    // UserInfo is a part of replies and has no event name of its own, so sending it only yields
    // this message.
    channel->Send(UserInfo());
    EXPECT_THAT(TakeInfo(), Contains("Emit unknown event: UserInfo"));
}

TEST_F(ServerLoggerTest, DropsRecordsOfTheWrongShape) {
    Connect();
    // Each entry must cost exactly one error. 3000000000 exceeds the 32-bit limit of 2147483647,
    // and 10000000000000000000 exceeds the signed 64-bit limit of 9223372036854775807. The third
    // entry has a readable token beside a bad property, and the token must not be taken over: a
    // record is applied completely or not at all.
    const char* bad[] = {R"(["init_session"])",
                         R"(["init_session", null])",
                         R"(["init_session", {"accessToken": "other", "userInfo": {"properties": {"a": []}}}])",
                         R"(["leader_board", {"userInfos": [3]}])",
                         R"(["leader_board", {"leaderBoardId": 3000000000}])",
                         R"(["update_rank", {"rank": 10000000000000000000}])"};
    for (const char* event : bad) Push(event);
    // A field that is not known does no harm; the rest of the record is still used.
    Push(R"(["game_session", {"id": "kept", "unknown": 1}])");
    Settle();
    EXPECT_THAT(app.TakeErrors(), SizeIs(std::size(bad)));
    EXPECT_EQ(RemotePref::Current().AccessToken, "secret-token");
    EXPECT_EQ(channel->sessionId, "kept");
}

// Register calls BindHandlers to learn what the object listens to: here one named event with a
// typed argument, and the connection status, which needs no name.
struct Listener final : Object, ISocketReceiver {
    void BindHandlers(SocketBindings& bindings) override {
        bindings.Bind({"number"}, this, &Listener::OnNumber);
        bindings.Bind(this, &Listener::OnStatus);
    }
    void OnNumber(const int& number) { numbers.push_back(number); }
    void OnStatus(ConnectionStatus status) { statuses.push_back(static_cast<int>(status)); }

    std::vector<int> numbers, statuses;
};

TEST_F(ServerLoggerTest, RegisteredObjectsHearEventsOnceUntilUnregisteredOrGone) {
    Connect();
    Listener stays, leaves;
    auto dies = std::make_unique<Listener>();
    // The object registered twice must still hear each event once, as its list of 1, 2 shows.
    for (Listener* listener : {&stays, &stays, &leaves, dies.get()}) channel->Register(listener);
    Push(R"(["number", 1])");
    Settle();
    channel->UnRegister(leaves);
    // Destroyed while still registered, so the next event must pass over it without touching freed
    // memory.
    dies.reset();
    Push(R"(["number", 2])");
    Settle();
    EXPECT_THAT(stays.numbers, ElementsAre(1, 2));
    EXPECT_THAT(leaves.numbers, ElementsAre(1));

    peer.Stop();
    // Status 1 comes when the server stops, 2 after five seconds with it still down, and 0 once it
    // is back and another five have passed. Waiting for each count in turn keeps the steps from
    // running together.
    for (const size_t count : {1, 2, 3}) {
        if (count == 3) peer.Start();
        if (count > 1) app.clock.Advance(5);
        Await([&] { return stays.statuses.size() == count; });
    }
    EXPECT_THAT(stays.statuses, ElementsAre(1, 2, 0));
    EXPECT_THAT(leaves.statuses, IsEmpty());
}

TEST_F(ServerLoggerTest, TheSdksQuestionsGetNullAtOnceOrEveryLaterReply) {
    std::vector<std::string> heard;
    // The inner lambda copies the name, which ends with this call, but refers to the list, which
    // outlives it.
    const auto listener = [&](std::string name) {
        return [&heard, name](const auto* reply) { heard.push_back(name + (reply ? "" : " null")); };
    };
    Connect();
    ZorvikSdk::GetTopRank(1, 5, "score", {channel, listener("early")});
    Start();
    ZorvikSdk::GetTopRank(1, 5, "score", {channel, listener("first")});
    Settle();
    // The callback of the first request stays subscribed, so the reply for board 2 reaches both
    // "first" and "second". That is why "first" is heard twice.
    ZorvikSdk::GetTopRank(2, 5, "score", {channel, listener("second")});
    ZorvikSdk::GetMyRank(3, "score", {channel, listener("rank")});
    ZorvikSdk::GetMyUserInfo({"name"}, {channel, listener("me")});
    ZorvikSdk::UpdateUserInfo({"name", "Kit"});
    Settle();
    EXPECT_EQ(Next("leader_board"), R"({"leaderBoardId":1,"from":0,"to":5,"properties":["score"]})");
    EXPECT_EQ(Next("my_rank"), R"({"leaderBoardId":3,"above":0,"below":0,"properties":["score"]})");
    EXPECT_EQ(Next("user_info"), R"({"userId":null,"properties":["name"]})");
    EXPECT_EQ(Next("update_property"), R"({"keyValues":{"name":"Kit"},"properties":null})");

    // With the channel gone the question is answered with null at once. The app owns this callback
    // because the channel can no longer do so.
    channel->object.Destroy();
    app.Frames();
    ZorvikSdk::GetNearbyMyRank(1, 2, 3, "score", {*app.app, listener("late")});
    EXPECT_THAT(heard, ElementsAre("early null", "first", "first", "second", "rank", "me", "late null"));
}

TEST(UserInfoTest, PropertiesThatAreMissingOrDoNotReadGiveTheDefault) {
    const UserInfo user{.properties = {{"score", "12.5"}, {"won", "True"}, {"level", "7"}}};
    EXPECT_EQ(user.GetIntProperty("level", -1), 7);
    // "12.5" is not cut down to 12: text that does not read completely as an integer gives the
    // default.
    EXPECT_EQ(user.GetIntProperty("score", -1), -1);
    EXPECT_EQ(user.GetFloatProperty("score", -1), 12.5f);
    EXPECT_EQ(user.GetDoubleProperty("none", -1), -1);
    EXPECT_TRUE(user.GetBooleanProperty("won", false));
}

}  // namespace
}  // namespace sdk_test
