/*
 * Feeds damaged replies, configuration files and records to the SDK and checks that it copes with
 * each. The callbacks share one pattern: take the text, check what must hold whatever the damage,
 * and return whether the text was accepted. The first two also require that no error was logged,
 * so a refusal has to be a quiet one or a warning.
 */
#include "SdkFixture.h"
#include "ZorvikSdk/Analytic/AnalyticsManager.h"
#include "ZorvikSdk/Analytic/RemoteConfig.h"
#include "ZorvikSdk/Socket/RecordJson.h"
#include "ZorvikSdk/Socket/RemotePref.h"
#include "support/Fuzz.h"

namespace sdk_test {
namespace {

using support::Fuzz;

using FuzzTest = SdkFixture;

TEST_F(FuzzTest, WhateverTheLogServerSaysTheNextRequestIsWellFormedAndTheClientNeverGivesUpUnasked) {
    // The redirect has no scheme, so that no damage turns it into another machine's address.
    const std::vector<std::string> replies = {
        R"({"status":0,"sessionId":"s","configId":"c","dateInstall":"d","data":"{\"testInt\":7,\"testStr\":\"x\"}"})",
        R"({"status":3,"message":"m","sessionId":"s","configId":"c","data":"null"})",
        R"({"status":1,"baseUrl":"/moved"})"};
    // The stored date and configuration id come from earlier damaged replies, so a raw space or
    // "&" in them would break this pattern in the next request.
    const std::string escaped = "[-._~%A-Za-z0-9]+";
    const auto sessionStart = MatchesRegex(R"(/log/v2/session_start/fabl/me\?version=_i[0-9]+&platform=_i4)"
                                           "&sessionCount=_i1(&dateInstall=" +
                                           escaped + ")?&configId=" + escaped);
    Fuzz(replies, 100, [&](const std::string& reply) {
        server.AlwaysAnswer({reply});
        ZorvikLog::Init();
        EXPECT_THAT(Sent(), ElementsAre(sessionStart));
        // A reply settles the matter by giving a session or switching the log off, and then no
        // request may follow. Otherwise exactly one retry is due, and the server recovers first so
        // that this retry succeeds.
        const bool settled = !ZorvikLog::Instance()->sessionId.empty() || ZorvikLog::Instance()->disableLog;

        server.Recover();
        app.Run(ZorvikLog::SESSION_START_RETRY_TIME + 1);
        EXPECT_THAT(Sent(), SizeIs(settled ? 0 : 1));
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
        return settled;
    });
}

TEST_F(FuzzTest, ADamagedRemoteConfigurationIsWarnedAboutOrGivesUsableValues) {
    const std::vector<std::string> files = {
        R"({"testInt":"5","upAppVersion":9,"logEnable":true,"ratioIAP":0.5,"adsConfigStr":"{\"adsBreakEnable\":false}"})",
        R"({"adsConfigStr":{"timeStartToShowBanner":1,"timeStartToShowInter":2,"timeBetweenShowInter":3}})",
        R"({"adsConfigStr":{"listInterConfig":[null,{"placement":"p","timeBetween":3,"sessionToShow":2,"enable":true}]}})"};
    Fuzz(files, 500, [&](const std::string& file) {
        int loads = 0;
        const Object listener;
        RemoteConfig::eventLoadConfigComplete().Add(listener, [&] { ++loads; });
        WriteRemoteConfig(file);
        AnalyticsManager::FetchDataAsync();
        app.Run(1.1);

        const RemoteConfig& config = RemoteConfig::CONFIG();
        // Damage may change a number's size or type, but what the getters return must stay finite.
        for (const float value :
             {config.ratioIAP, config.GetTimeStartToShowBanner(), config.GetTimeStartToShowInterstitial("p"),
              config.GetTimeBetweenShowInterstitial("p")}) {
            EXPECT_TRUE(std::isfinite(value));
        }
        const bool accepted = app.TakeWarnings().empty();
        // A file that raised no warning must have completed exactly one load.
        EXPECT_TRUE(loads == 1 || !accepted);
        EXPECT_THAT(app.TakeErrors(), IsEmpty());
        TakeInfo();
        return accepted;
    });
}

// The first rewrite may drop or normalise parts of the damaged text, so its result is not compared
// with the input. A second rewrite must change nothing more. It stands outside the try block, so a
// record that cannot read its own output fails the test.
template <class Record>
void FuzzRecord(const std::string& sample) {
    const auto rewrite = [](const std::string& text) {
        return ForeignJson::Write(RecordJson::Write(RecordJson::Read<Record>(ForeignJson::Parse(text))));
    };
    Fuzz({sample}, 2000, [&](const std::string& text) {
        std::string written;
        try {
            written = rewrite(text);
        } catch (const ForeignJson::Error&) {
            return false;
        }
        EXPECT_EQ(rewrite(written), written);
        return true;
    });
}

TEST(RecordFuzzTest, ADamagedRecordIsRefusedOrSurvivesBeingWrittenAgain) {
    const std::string user = R"({"id":"a","rank":7,"country":"NZ","properties":{"score":"12"}})";
    FuzzRecord<SCRangeBoard>(R"({"offset":1,"count":2,"userInfos":[)" + user + "," + user + "]}");
    // The rank of 5000000000 does not fit in 32 bits, and "above" is null where a user could
    // stand.
    FuzzRecord<SCRankNotify>(R"({"rankBelowFrom":5000000000,"above":null,"below":)" + user + "}");
    FuzzRecord<RemotePref>(R"({"AccessToken":"t","LaunchCount":3,"UserInfo":)" + user + "}");
}

}  // namespace
}  // namespace sdk_test
