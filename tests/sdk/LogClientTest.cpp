/*
 * Runs the log client against a local server and compares the exact request targets it sends, in
 * order. A test sets the server's answer, starts a client, logs events and moves time to just
 * before and just after a retry is due. Sent also lets replies arrive, so client state read after
 * it already reflects the answer. Stored values such as the configuration id outlive a client, and
 * some tests build on that across several starts.
 */
#include "SdkFixture.h"
#include "ZorvikSdk/LogQuery.h"
#include "ZorvikSdk/ServerConfig.h"

namespace sdk_test {
namespace {

using Answer = support::LoopbackServer::Answer;

// Ends just before the version number, so it serves both as a prefix to match and as the start of
// a full target.
const std::string kSession = "/log/v2/session_start/fabl/me?version=_i";
const std::string kEvent = "/log/v2/log/fabl/me/";
const Answer kOutage{"", 503};

struct Score {
    int points = 0;
};
// The JSON library finds this by argument type; at() throws when "points" is missing.
void from_json(const nlohmann::json& json, Score& score) {
    json.at("points").get_to(score.points);
}

struct LogClientTest : SdkFixture {
    // Fetch the client afresh after Init, which replaces it and leaves older references dead.
    static ZorvikLog& Client() { return *ZorvikLog::Instance(); }
    // Also takes the session request out of the list, so later checks see only what follows.
    void OpenSession() {
        ZorvikLog::Init();
        ASSERT_THAT(Sent(), ElementsAre(StartsWith(kSession)));
    }
    std::vector<std::string> SentAfter(double seconds) {
        app.Run(seconds);
        return Sent();
    }
};

TEST(LogQueryTest, ValuesCarryTheirTypeAndAreEscaped) {
    const std::pair<LogValue, const char*> cases[] = {
        {3, "_i3"},
        {0.1f, "_f0.1"},
        {true, "_bTrue"},
        {int64_t{5'000'000'000}, "_l5000000000"},
        {1e21, "_d1e%2B21"},
        {"a b&c=d#", "a%20b%26c%3Dd%23"},
        {std::vector{1, -2}, "_I1;-2"},
        {std::vector{1.5f, 2.0f}, "_F1.5;2"},
        {std::vector{true, false}, "_BTrue;False"},
        {std::vector<int64_t>{7}, "_L7"},
        {std::vector<double>{}, "_D"},
        {std::vector<std::string>{"a;b", "c"}, "_Sa%3Bb;c"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(LogQuery::ConvertValue(value), text);
    // Arguments alternate between key and value, and keys carry no type mark. The repeated "z"
    // keeps its first position but takes the last value, 3.
    EXPECT_EQ(LogQuery::BuildUrl("b", "p", {"z", 1, 2.5, "x", "z", 3}), "b/p?z=_i3&2.5=x");
    EXPECT_EQ(LogQuery::BuildUrl("b", "p", {}), "b/p");
}

TEST_F(LogClientTest, TheSessionsValuesAreStoredAndGoBackEscapedInTheNextRun) {
    const std::string version = std::to_string(ZorvikLog::GetAppVersion());
    server.AlwaysAnswer({R"({"sessionId": "s", "configId": "a&b", "dateInstall": "1 May", "message": 5,
                             "data": "{\"testInt\": 7, \"points\": 9}"})"});
    int loads = 0;
    ServerConfig::eventLoadConfigComplete().Add(App::Current(), [&] { ++loads; });
    ZorvikSdk::InitOnStartup();
    // The reply is not in yet, so the caller's fallback comes back.
    EXPECT_EQ(ZorvikSdk::GetData(Score{-1}).points, -1);
    EXPECT_THAT(Sent(), ElementsAre(kSession + version + "&platform=_i4&sessionCount=_i1&configId=default"));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(ZorvikSdk::GetData(Score{-1}).points, 9);

    Restart();
    ZorvikSdk::InitOnStartup();
    // Read before the second run's reply is taken in, so the 7 comes from storage. The reply had
    // no testStr, which keeps its default.
    EXPECT_THAT(ServerConfig::CONFIG(), FieldsAre(7, "hello34"));
    EXPECT_THAT(Sent(),
                ElementsAre(kSession + version + "&platform=_i4&sessionCount=_i2&dateInstall=1%20May&configId=a%26b"));
}

TEST_F(LogClientTest, TheClientIdIsMadeOnceAndOutlivesTheClient) {
    Prefs::DeleteKey(ZorvikLog::CLIENT_ID);
    ZorvikLog::Init();
    const Ref<ZorvikLog> first = Client();
    // Copied now, because the next Init ends the client that holds it.
    const std::string id = first->clientId;
    EXPECT_THAT(id, MatchesRegex("[a-z0-9]{24}"));
    ZorvikLog::Init();
    EXPECT_FALSE(first);
    EXPECT_EQ(Client().clientId, id);
}

TEST_F(LogClientTest, EventsWaitOutAnOutageQuietlyAndThenDrainInOrder) {
    server.AlwaysAnswer(kOutage);
    ZorvikLog::Init();
    TakeInfo();
    ZorvikLog::Log("one/1", {"n", 1});
    ZorvikLog::SetProperties({"coins", 5});
    ZorvikLog::Log("two");
    EXPECT_THAT(Sent(), ElementsAre(StartsWith(kSession)));
    // The retry is due at 30 seconds: nothing at 29.9, one request at 30.1. The events wait in the
    // queue without further log lines, and the property change keeps its place between them.
    EXPECT_THAT(SentAfter(29.9), IsEmpty());
    EXPECT_THAT(SentAfter(0.2), ElementsAre(StartsWith(kSession)));
    EXPECT_THAT(TakeInfo(), IsEmpty());
    EXPECT_THAT(app.TakeWarnings(), IsEmpty());

    server.Recover();
    EXPECT_THAT(SentAfter(30.1), ElementsAre(StartsWith(kSession), kEvent + "one%2F1?n=_i1",
                                             "/log/v2/set/fabl/me?coins=_i5", kEvent + "two"));
    EXPECT_THAT(SentAfter(60), IsEmpty());
}

TEST_F(LogClientTest, AnEventIsTriedSixTimesAndThenMakesWayForTheNext) {
    server.SetHandler([](const std::string& target) {
        return target.ends_with("bad") ? Answer{"not JSON"} : Answer{R"({"sessionId": "s"})"};
    });
    ZorvikLog::Init();
    ZorvikLog::Log("bad");
    ZorvikLog::Log("good");
    EXPECT_THAT(Sent(), ElementsAre(StartsWith(kSession), kEvent + "bad"));
    // One try came with the session, four follow here at five-second intervals, and the sixth
    // comes below, with "good" right behind it.
    for (int retry = 0; retry < 4; ++retry) {
        EXPECT_THAT(SentAfter(4.9), IsEmpty());
        EXPECT_THAT(SentAfter(0.2), ElementsAre(kEvent + "bad"));
    }
    EXPECT_THAT(SentAfter(5.1), ElementsAre(kEvent + "bad", kEvent + "good"));

    // Sent directly, its first failure counts, and the first retry follows at once.
    ZorvikLog::Log("bad");
    EXPECT_THAT(Sent(), SizeIs(2));
    // Two tries are already made, so these four bring the total to six.
    for (int retry = 0; retry < 4; ++retry) EXPECT_THAT(SentAfter(5.1), SizeIs(1));
    EXPECT_THAT(SentAfter(20), IsEmpty());
}

TEST_F(LogClientTest, RedirectsAreFollowedOnlyToHttpsAndFiveInARow) {
    const auto redirectTo = [](const std::string& url) {
        return Answer{R"({"status": 1, "baseUrl": ")" + url + "\"}"};
    };
    server.AlwaysAnswer(redirectTo("http://127.0.0.1/plain"));
    OpenSession();

    server.AlwaysAnswer(redirectTo(server.Url() + "/moved"));
    const auto moved = StartsWith("/moved/session_start/fabl/me?");
    // The request to the old address and four to the new one make five in a row; then the client
    // waits for its next retry. That retry and later events go to the moved address, so the
    // redirect is kept.
    EXPECT_THAT(SentAfter(30.1), ElementsAre(StartsWith(kSession), moved, moved, moved, moved));

    server.Recover();
    EXPECT_THAT(SentAfter(29.9), IsEmpty());
    EXPECT_THAT(SentAfter(0.2), ElementsAre(moved));
    ZorvikLog::Log("hello");
    EXPECT_THAT(Sent(), ElementsAre("/moved/log/fabl/me/hello"));
}

TEST_F(LogClientTest, TheServerCanSwitchLoggingOff) {
    // "before" is queued while the session is still being opened and stays there; "after" comes
    // once logging is off and is not queued at all. Status 2 leaves the configuration id alone and
    // status 3 stores the new one, so status 2 has to go first for "default" to be seen.
    for (const auto& [status, configId] : {std::pair{2, "default"}, {3, "new"}}) {
        server.AlwaysAnswer({fmt::format(R"({{"status": {}, "sessionId": "s", "configId": "new"}})", status)});
        ZorvikLog::Init();
        ZorvikLog::Log("before");
        EXPECT_THAT(Sent(), SizeIs(1));
        ZorvikLog::Log("after");
        EXPECT_THAT(SentAfter(40), IsEmpty());
        EXPECT_THAT(Client().pendingRequests, SizeIs(1));
        EXPECT_EQ(ZorvikLog::GetConfigId(), configId);
    }

    server.Recover();
    OpenSession();
    server.AlwaysAnswer({R"({"status": 2})"});
    // Status 2 in reply to a property change does not switch logging off; in reply to an event it
    // does.
    ZorvikLog::SetProperties({"a", 1});
    AwaitReplies();
    EXPECT_FALSE(Client().disableLog);
    ZorvikLog::Log("last");
    AwaitReplies();
    EXPECT_TRUE(Client().disableLog);
}

TEST_F(LogClientTest, UnusableSessionRepliesAreRetried) {
    // A missing status is accepted elsewhere, so these fail for other reasons. 4294967296 is 2 to
    // the power 32 and would become 0 if cut to 32 bits. The last body is valid JSON followed by a
    // million spaces, which leaves only its length to object to.
    const std::string bodies[] = {
        "",
        "[]",
        "{}",
        R"({"status": 9, "sessionId": "s"})",
        R"({"status": "0", "sessionId": "s"})",
        R"({"status": 4294967296, "sessionId": "s"})",
        R"({"sessionId": "s", "x":)" + std::string(99'999, '[') + std::string(99'999, ']') + "}",
        R"({"sessionId": "s"})" + std::string(1'000'000, ' ')};
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 40));
        server.AlwaysAnswer({body});
        OpenSession();
        EXPECT_EQ(Client().sessionId, "");
        EXPECT_THAT(SentAfter(30.1), SizeIs(1));
    }

    // One bad field rejects the whole configuration: testStr is well formed, yet both fields keep
    // their defaults.
    server.AlwaysAnswer({R"({"sessionId": "s", "data": "{\"testStr\": \"x\", \"testInt\": []}"})"});
    OpenSession();
    EXPECT_THAT(ServerConfig::CONFIG(), FieldsAre(34, "hello34"));
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(StartsWith("Parse Server Config Fail")));
}

TEST_F(LogClientTest, AnUntrustedServerHearsNothing) {
    ZorvikConfig::CONFIG()->logServerCaFile = "";
    ZorvikLog::Init();
    ZorvikLog::Log("secret");
    EXPECT_THAT(Sent(), IsEmpty());
    // The event stays queued rather than being dropped.
    EXPECT_THAT(Client().pendingRequests, SizeIs(1));
}

TEST_F(LogClientTest, BadListsAreNotSent) {
    OpenSession();
    // A key without a value and a null value are both refused. Log reports this as an error and
    // returns, while SetProperties throws to its caller.
    ZorvikLog::Log("odd", {"key"});
    ZorvikLog::Log("null", {"key", {}});
    EXPECT_THROW(ZorvikLog::SetProperties({"key"}), std::invalid_argument);
    EXPECT_THAT(app.TakeErrors(), AllOf(SizeIs(2), Each(StartsWith("ZorvikLog Log error: "))));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(LogClientTest, PropertyQueriesNeedASessionAndKeys) {
    std::vector<std::string> answers;
    const auto ask = [&](const std::vector<std::string>& keys) {
        const auto note = [&](const GetPropertiesResponse<Score>* reply) {
            if (reply == nullptr) return answers.push_back("null");
            // When the callback throws, the error is logged and the callback is called again with
            // null, which gives the last answer, "null". The query without keys gets no answer.
            if (reply->message == "throw") throw std::runtime_error("careless");
            answers.push_back(reply->clientData ? std::to_string(reply->clientData->points) : reply->message);
        };
        ZorvikLog::GetProperties<Score>({App::Current(), note}, keys);
        return Sent();
    };
    ask({"points"});
    OpenSession();
    EXPECT_THAT(ask({}), IsEmpty());
    server.AlwaysAnswer({R"({"clientData": {"points": 12}})"});
    EXPECT_THAT(ask({"points", "a b"}), ElementsAre("/log/v2/get/fabl/me?keys=_Spoints;a%20b"));
    server.AlwaysAnswer({R"({"message": "throw"})"});
    ask({"points"});
    EXPECT_THAT(answers, ElementsAre("Session null. Call Start first", "12", "null"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("careless")));
}

TEST_F(LogClientTest, APurchaseIsReportedOnlyOnceValidatedAndItsReceiptStaysOutOfTheLog) {
    ZorvikConfig::CONFIG()->appToken = ZorvikLog::kDemonstrationToken;
    Start();
    const auto buy = [&] {
        ZorvikSdk::LogIAPRevenue(1.99, "USD", "gems", "order1", "{RECEIPT}", "SIGN+");
        return Sent();
    };
    const std::string validation = "/log/api/4/iap/demo/me?revenue=_d1.99&currency=USD";
    const std::string whole = validation + "&transaction_data=%7BRECEIPT%7D&transaction_signature=SIGN%2B";
    const std::string shown = "/log/api/4/iap//me?revenue=_d1.99&currency=USD";
    // A failed connection and a malformed status both end as "Api error", while a proper refusal
    // passes on the server's message. In each case only the validation request goes out.
    for (const Answer& refusal : {kOutage, {R"({"status": 7, "message": "forged"})"}, {R"({"status": "bad"})"}}) {
        server.AlwaysAnswer(refusal);
        EXPECT_THAT(buy(), ElementsAre(whole));
    }
    EXPECT_THAT(app.TakeWarnings(), ElementsAre("Validate IAP Failed: Api error", "Validate IAP Failed: forged",
                                                "Validate IAP Failed: Api error"));

    server.Recover();
    EXPECT_THAT(buy(), ElementsAre(whole,
                                   "/log/v2/log/demo/me/log_revenue?type=IAP&revenue=_d1.99&currency=USD"
                                   "&productId=gems&orderId=order1"));
    // The three refused purchases leave no record. The amount recorded is 0.7 of the price: 1.99
    // gives 1.393, or 1.39299 and more digits after rounding.
    EXPECT_THAT(Records("attribution.jsonl"),
                ElementsAre(HasSubstr("install"), ContainsRegex(R"("local-purchase","revenue":1\.39(3|29999))")));
    EXPECT_THAT(TakeInfo(), AllOf(Contains("validateIAP url: " + server.Url() + shown), Contains(server.Url() + shown),
                                  Each(Not(ContainsRegex("RECEIPT|SIGN")))));
}

TEST_F(LogClientTest, TheApplicationTokenStaysOutOfTheValidationLine) {
    Start();
    // Drops the lines from the start, so that the check covers only those of the purchase.
    TakeInfo();
    ZorvikSdk::LogIAPRevenue(1.99, "USD", "gems", "order1", "{RECEIPT}", "SIGN+");
    EXPECT_THAT(Sent(), Contains(StartsWith("/log/api/4/iap/fabl/me?")));
    EXPECT_THAT(TakeInfo(), AllOf(Contains("validateIAP url: " + server.Url() +
                                           "/log/api/4/iap//me?revenue=_d1.99"
                                           "&currency=USD"),
                                  Each(Not(HasSubstr("fabl")))));
}

}  // namespace
}  // namespace sdk_test
