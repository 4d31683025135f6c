/*
 * Drives the SDK and the services beneath it through starts, restarts, quits and kills, and judges
 * them by what they leave behind: requests sent, journal lines in the data folder, stored
 * preferences and log messages. The data folder outlives a restart, which is how a later start can
 * find what an earlier one kept. Some tests cap the size of files to make writes fail partway. The
 * last one runs the services in a child process and kills it during a start, with one pipe
 * ordering the starts and another reporting those that are done.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "SdkFixture.h"
#include "ZorvikSdk/Ads/ZorvikAdsSdk.h"
#include "ZorvikSdk/Analytic/AnalyticsManager.h"
#include "ZorvikSdk/Analytic/Loggers.h"
#include "ZorvikSdk/Analytic/RemoteConfig.h"
#include "ZorvikSdk/AppUtils.h"
#include "engine/scene/Scenes.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "support/FullDisk.h"
#include "support/Process.h"

namespace sdk_test {
namespace {

const std::string kEvent = "/log/v2/log/fabl/me/";

using StartupTest = SdkFixture;

TEST_F(StartupTest, TheFirstOpenIsKeptAndSessionsAreCounted) {
    // A stored time that is not wholly a number counts as none, so the first start must replace it
    // with its own instead of reading it as 12.
    Prefs::SetString("pref_time_first_open", "12x");
    Start();
    EXPECT_EQ(ZorvikSdk::State().timeFirstOpen, 1'800'000'000);
    Restart();
    Start();
    EXPECT_EQ(ZorvikSdk::State().timeFirstOpen, 1'800'000'000);
    EXPECT_EQ(ZorvikSdk::State().session, 2);
    EXPECT_THAT(Records("attribution.jsonl"), ElementsAre(HasSubstr("install"), HasSubstr("session")));
}

TEST_F(StartupTest, BeforeTheStartEveryRequestIsRefusedAtOnceAndLeavesNoTrace) {
    std::string answers;
    ZorvikSdk::LogEvent("early");
    ZorvikSdk::ShowRating();
    ZorvikAdsSdk::ShowBanner();
    ZorvikAdsSdk::HideBanner();
    app.Run(100);
    EXPECT_FALSE(ZorvikAdsSdk::ShowInterstitial({App::Current(), [&] { answers += 'i'; }}, "any"));
    ZorvikAdsSdk::ShowRewarded({App::Current(), [&](bool earned) { answers += earned ? 'R' : 'r'; }}, "any");
    ZorvikAdsSdk::ShowAppOpen({App::Current(), [&] { answers += 'o'; }});
    // No frame runs between the three requests and this check, so each callback must have been
    // called from within its request. The small r shows that the refused rewarded advert earned
    // nothing.
    EXPECT_EQ(answers, "iro");
    EXPECT_EQ(Scenes::ObjectCount(), 0);
    EXPECT_THAT(TakeInfo(), IsEmpty());
}

TEST_F(StartupTest, TheConfigurationIsTrimmedAndAMissingOneIsReportedOnce) {
    const TemporaryFolder assets;
    app.settings.assetsDir = assets.path;
    app.Restart();
    ZorvikSdk::InitOnStartup();
    ZorvikSdk::LogEvent("nowhere");
    app.Run(5);
    EXPECT_EQ(ZorvikConfig::CONFIG(), nullptr);
    // The start, the event and five seconds of frames all meet the missing file, yet together they
    // may log one error only.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("ZorvikSdk/Zorvik.ZorvikConfig.json")));

    std::filesystem::create_directory(assets.path / "ZorvikSdk");
    // The raw string leaves \n as a JSON escape, so the value ends in a real line break. Trimming
    // takes the outer white space and keeps the space between a and b.
    std::ofstream(assets.path / "ZorvikSdk/Zorvik.ZorvikConfig.json") << R"({"studio": "ULVANE", "maxMREC": " a b\n"})";
    app.Restart();
    EXPECT_EQ(ZorvikConfig::CONFIG()->maxMREC, "a b");
    EXPECT_EQ(ZorvikConfig::CONFIG()->studio, GameStudio::ULVANE);
}

TEST_F(StartupTest, VersionCodes) {
    // An id of -1 leaves the second number as the code, while an id from 0 up is added to a
    // thousand times that number: 1.12 with 3 gives 12 * 1000 + 3 = 12003, and 1.7 with 0 gives
    // 7000, not 7.
    const std::tuple<const char*, int, std::optional<int>> cases[] = {
        {"1.7", -1, 7},    {"2.5", -1, 5}, {"1.7.3", -1, 7}, {"1.12", 3, 12003},
        {"3.4.5", -1, {}}, {"4", -1, {}},  {"1.x", -1, {}},  {"1.7", 0, 7000},
    };
    for (const auto& [version, abTestId, code] : cases) {
        EXPECT_EQ(AppUtils::VersionCode(version, abTestId), code) << version;
        // The optional is tested for holding a value, not for its number: a refused version logs
        // one error, an accepted one none.
        EXPECT_THAT(app.TakeErrors(), SizeIs(code ? 0 : 1));
    }
}

TEST_F(StartupTest, EventsAreThrottledAndTheRemoteSwitchSparesOnlyRevenue) {
    using enum GameLoggerAdsType;
    Start();
    ZorvikSdk::LogEvent("start_minigame", {"minigame_title", "Zadera"});
    EXPECT_THAT(Sent(), ElementsAre(kEvent + "log_evt?minigame_title=Zadera&eventName=start_minigame"));
    // The calls come at 0, 0.2 and 0.4 seconds. The second follows too soon after the first and is
    // dropped, the third is far enough from the first to pass, so tries 0 and 2 are sent. Plays
    // and adverts are throttled apart, or the first play would hold back the first advert.
    for (int i = 0; i < 3; ++i, app.Run(0.2)) {
        ZorvikSdk::LogPlay(GameLoggerLevelPlayState::PLAY, {"try", i});
        ZorvikSdk::LogAds(REWARDED, GameLoggerAdsState::COMPLETE, "p", {"try", i});
    }
    EXPECT_THAT(Sent(),
                UnorderedElementsAre(kEvent + "log_play?try=_i0&state=PLAY", kEvent + "log_play?try=_i2&state=PLAY",
                                     kEvent + "log_ads?try=_i0&type=REWARDED&state=COMPLETE&placement=p",
                                     HasSubstr("log_ads?try=_i2")));
    const auto completed = R"({"event":"ad_complete_rewarded","parameters":{"success":1}})";
    EXPECT_THAT(Records("analytics.jsonl"), ElementsAre(HasSubstr("login"), completed, completed));

    RemoteConfig::CONFIG().logEnable = false;
    // Lets the throttle run out first, so that the silence below can only come from the switch.
    app.Run(1);
    ZorvikSdk::LogEvent("muted");
    ZorvikSdk::Log("muted");
    ZorvikSdk::LogPlay(GameLoggerLevelPlayState::PLAY);
    ZorvikSdk::LogAds(REWARDED, GameLoggerAdsState::SHOW, "p");
    ZorvikSdk::LogAdsRevenue("", 0.5, "USD", "net", "unit", "");
    EXPECT_THAT(Sent(), ElementsAre(kEvent + "log_revenue?type=INTERSTITIAL&revenue=_d0.5&currency=USD&networkName=net"
                                             "&adsUnit=unit&placement=UNKNOWN"));
    // Three plays in the loop and the muted one make 4: a play is counted even when its request is
    // throttled or switched off.
    EXPECT_EQ(Prefs::GetInt("pref_count_play"), 4);
}

TEST_F(StartupTest, RemoteValuesAreLoggedAsTheyStand) {
    WriteRemoteConfig(R"({"testStr": "<color=#FF0000>red"})");
    // The capture has to begin before the values are fetched, or their log line would go past it.
    testing::internal::CaptureStderr();
    AnalyticsManager::Init();
    app.Run(1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(R"("testStr":"<color=#FF0000>red")"));
}

TEST_F(StartupTest, RemoteValuesReplaceTheDefaultsUnlessTheyCannotBeUsed) {
    struct Case {
        std::string file;
        int testInt;
        float gap;
        size_t warnings;
    };
    // Numbers and switches may come as strings, and the adverts' settings as an object or as JSON
    // text. Of two entries for one placement the first counts, hence 3 and not 4. Adverts'
    // settings that cannot be used are dropped as a whole, so the 9 beside a bad list is lost too
    // and the gap stays 30, but testInt still becomes 5. A bad value at the top level, or a file
    // that is cut off, too long or too deeply nested, leaves every default in place, so testInt
    // stays 12.
    const Case cases[] = {
        {R"({"testInt": "5", "logEnable": "True", "other": 1, "adsConfigStr": "{\"timeBetweenShowInter\": 9}"})", 5, 9,
         0},
        {R"({"testInt": 5, "adsConfigStr": {"listInterConfig": [null, {}, {"placement": "p", "timeBetween": 3},
                                                                {"placement": "p", "timeBetween": 4}]}})",
         5, 3, 0},
        {R"({"testInt": 5, "adsConfigStr": "null"})", 5, 40, 0},
        {R"({"testInt": 5, "adsConfigStr": "{oops"})", 5, 30, 1},
        {R"({"testInt": 5, "adsConfigStr": {"timeBetweenShowInter": 9, "listInterConfig": [7]}})", 5, 30, 1},
        {R"({"testInt": 5, "ratioIAP": "nan"})", 12, 30, 1},
        {R"({"testInt": 99999999999})", 12, 30, 1},
        {R"({"testInt": 5)", 12, 30, 1},
        {R"({"testInt": 5})" + std::string(1'000'000, ' '), 12, 30, 1},
        {R"({"testInt": 5, "x":)" + std::string(99'999, '[') + std::string(99'999, ']') + "}", 12, 30, 1},
    };
    for (const Case& c : cases) {
        // The longest cases run to a million characters, so only the start of each goes into the
        // trace.
        SCOPED_TRACE(c.file.substr(0, 80));
        Restart();
        WriteRemoteConfig(c.file);
        AnalyticsManager::Init();
        // Values arrive in a later frame, so right after Init the default must still be there.
        EXPECT_EQ(RemoteConfig::CONFIG().testInt, 12);
        app.Run(1);
        EXPECT_EQ(RemoteConfig::CONFIG().testInt, c.testInt);
        EXPECT_EQ(RemoteConfig::CONFIG().GetTimeBetweenShowInterstitial("p"), c.gap);
        EXPECT_THAT(app.TakeWarnings(), SizeIs(c.warnings));
    }
}

TEST_F(StartupTest, WithoutTheAnalyticsServiceThereAreNoEventsAndNoRemoteValues) {
    WriteRemoteConfig(R"({"testInt": 5})");
    // Set ahead of the start, so that the start itself meets the missing service.
    AnalyticsService::Current().injectUnavailable = true;
    Start();
    AnalyticsManager::Log("dropped");
    EXPECT_EQ(RemoteConfig::CONFIG().testInt, 12);
    EXPECT_THAT(Records("analytics.jsonl"), IsEmpty());
}

TEST_F(StartupTest, TheFanOutReachesTheLoggersOnItsObject) {
    Start();
    SceneObject& object = SceneObject::Create("Loggers");
    object.Add<AnalyticsLogger>();
    // Only events named here have a token. The event called unknown therefore reaches the
    // analytics journal alone.
    object.Add<AttributionLogger>().eventToTokens = {{"known", "k"}, {"in_app_purchase", "iap"}};
    const ZorvikLogger& logger = object.Add<ZorvikLogger>();
    logger.Log("unknown", {"i", 1, "f", 0.5f, "b", true});
    // A name without a value after it is left out, and the event is still logged with empty
    // parameters.
    logger.Log("known", {"odd"});
    logger.LogIAP("gems", 2, "EUR", "receipt", {"n", 3});

    EXPECT_THAT(Records("analytics.jsonl"),
                ElementsAre(_, R"({"event":"unknown","parameters":{"i":1,"f":0.5,"b":"True"}})",
                            R"({"event":"known","parameters":{}})"));
    // The purchase goes out under the token of in_app_purchase. Its extra number arrives here as
    // the text "3", whereas the analytics journal above keeps numbers as numbers.
    EXPECT_THAT(Records("attribution.jsonl"),
                ElementsAre(_, R"({"kind":"event","token":"k"})",
                            R"({"kind":"event","token":"iap","revenue":2.0,"currency":"EUR",)"
                            R"("parameters":{"product_id":"gems","n":"3"}})"));
}

TEST_F(StartupTest, AJournalKeepsItsNewestRecordsWithinItsLimit) {
    Journal journal("small.jsonl", 100);  // three lines of 26 bytes
    // Three lines take 78 bytes and a fourth would make 104, over the limit of 100, so the file is
    // turned over after every third record. Records 3 to 5 thereby push 0 to 2 out of the older
    // file, and 6 and 7 stand in the current one.
    for (int n = 0; n < 8; ++n) journal.Append({{"n", n}});
    EXPECT_THAT(Records("small.jsonl.1"), ElementsAre(R"({"n":3})", R"({"n":4})", R"({"n":5})"));
    EXPECT_THAT(Records("small.jsonl"), ElementsAre(R"({"n":6})", R"({"n":7})"));
}

TEST_F(StartupTest, AJournalRecordIsOnTheDiskWholeOrNotAtAll) {
    Journal journal("cut.jsonl");
    const std::filesystem::path path = app.dataFolder.path / "cut.jsonl";
    journal.Append({{"n", 0}});
    {
        // Room for a part of the next line alone.
        const support::FullDisk full(std::filesystem::file_size(path) + 10);
        // Ten bytes of room take only the beginning of a 26-byte line. The append must report
        // that, and what was written must not show up as a record later.
        EXPECT_FALSE(journal.Append({{"n", 1}}));
    }
    std::ofstream(path, std::ios::app) << R"({"n":2,"ti)";  // what a process killed in a write leaves
    // The new record must not be joined to the torn tail, or both would be unreadable. Reading
    // back gives 0 and 3, with no trace of 1 or 2.
    EXPECT_TRUE(journal.Append({{"n", 3}}));
    EXPECT_THAT(Records("cut.jsonl"), ElementsAre(R"({"n":0})", R"({"n":3})"));
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr("cannot be written")));
}

/// The kinds of the attribution records.
std::vector<std::string> Kinds(const std::vector<std::string>& records) {
    std::vector<std::string> kinds;
    for (const std::string& record : records) kinds.push_back(nlohmann::json::parse(record).value("kind", ""));
    return kinds;
}

void StartAttribution() {
    AttributionService::Current().Start("app", AttributionService::Environment::Production,
                                        AttributionService::LogLevel::Suppress);
}

TEST_F(StartupTest, EveryInstallIsRecordedOnceAndEveryLaterStartAsASession) {
    const std::filesystem::path blocker = app.dataFolder.path / "attribution-id.tmp";
    struct Case {
        const char* situation;
        std::function<void()> firstStart;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {
        {"none", StartAttribution, {"install", "session", "session"}},
        {"the id cannot be kept",
         [&] {
             // A directory under the name of the temporary file keeps the id from being written.
             // The event tracked meanwhile must leave no record, as the expected kinds show.
             std::filesystem::create_directories(blocker);
             StartAttribution();
             AttributionService::Current().TrackEvent({.token = "meanwhile"});
             std::filesystem::remove(blocker);
         },
         {"install", "session", "session"}},
        {"no room for the install",
         [] {
             // The install line does not fit into 50 bytes, so the second start has to record it.
             // Three starts thus give two records instead of three.
             const support::FullDisk full(50);
             StartAttribution();
         },
         {"install", "session"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // The app has to let go of its files before the folder under them is removed.
        app.Quit();
        std::filesystem::remove_all(app.dataFolder.path);
        std::filesystem::create_directory(app.dataFolder.path);  // as the copy that holds it does
        app.Restart();
        c.firstStart();
        for (int later = 0; later < 2; ++later) {
            app.Restart();
            StartAttribution();
        }
        EXPECT_EQ(Kinds(Records(AttributionService::kFileName)), c.kinds);
        app.TakeWarnings();
    }
}

/// Starts the attribution service in the data folder of the first argument once for each byte that comes from the
/// descriptor of the second, on a disk with room for a part of a line alone where the byte is 1, and answers on the
/// descriptor of the third after each start.
int StartOnOrder(const std::vector<std::string>& arguments) {
    const engine::AppSettings settings{.dataDir = arguments.at(0), .seed = 1};
    const int orders = std::stoi(arguments.at(1));
    const int reports = std::stoi(arguments.at(2));
    engine::SimulatedClock clock;
    std::optional<engine::App> app;
    for (char full = 0; read(orders, &full, 1) == 1;) {
        // Emplacing destroys the previous app before it builds the next, so two apps never share
        // the folder.
        app.emplace(settings, clock);
        std::error_code absent;
        // For a missing file this is the largest value of the type, and adding 40 would wrap round
        // to 39, which is why the limit below asks for absent first.
        const uintmax_t size = std::filesystem::file_size(settings.dataDir / AttributionService::kFileName, absent);
        std::optional<support::FullDisk> disk;
        if (full != 0) disk.emplace(absent ? 0 : size + 40);
        StartAttribution();
        AttributionService::Current().TrackAdRevenue({.source = "s", .revenue = {0.5, "USD"}});
        AnalyticsService::Current().LogEvent("played");
        // Lifts the limit before the report, so that the shutdown of this app in the next round of
        // the loop has a free disk.
        disk.reset();
        if (write(reports, &full, 1) != 1) return 1;
    }
    return 0;
}

const support::ChildPart kStartOnOrder("StartupTest start on order", StartOnOrder);

TEST_F(StartupTest, KillsAndFullDisksLeaveWholeLinesAndOneInstall) {
    for (int round = 0; round < 30; ++round) {
        // All rounds work on the same data folder, so the fixture's own app must be gone before a
        // child takes it over.
        app.Quit();
        int orders[2];
        int reports[2];
        ASSERT_EQ(pipe(orders), 0);
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child =
            kStartOnOrder.Start({app.dataFolder.path, std::to_string(orders[0]), std::to_string(reports[1])});
        // The child's ends are its alone, so that a child that ends early cannot leave the reads below waiting.
        close(orders[0]);
        close(reports[1]);
        // Two whole starts, and a third that is killed somewhere on its way.
        for (int start = 0; start < 3; ++start) {
            // Even rounds order free, full, free and odd rounds full, free, full. Of the two
            // starts that are waited for, exactly one in each round therefore has a free disk.
            const char full = (round + start) % 2;
            ASSERT_EQ(write(orders[1], &full, 1), 1);
            char report = 0;
            if (start < 2) {
                EXPECT_EQ(read(reports[0], &report, 1), 1);
            }
        }
        // The wait grows from 0 to 29 * 23 = 667 microseconds, which moves the kill to a different
        // point of the third start in each round.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 23));
        kill(child, SIGKILL);
        // Waits until the child is really gone, since the next one writes to the same files.
        waitpid(child, nullptr, 0);
        close(orders[1]);
        close(reports[0]);
    }
    app.Restart();
    for (const char* journal : {AttributionService::kFileName, AnalyticsService::kFileName}) {
        EXPECT_NO_THROW(Records(journal)) << journal;
    }
    const std::vector<std::string> kinds = Kinds(Records(AttributionService::kFileName));
    EXPECT_EQ(std::ranges::count(kinds, "install"), 1);
    EXPECT_EQ(kinds.front(), "install");
    // Thirty rounds give thirty finished starts on a free disk. The very first records the
    // install, which leaves 29 sessions. Third starts that got far enough before the kill may add
    // more.
    EXPECT_GE(std::ranges::count(kinds, "session"), 29) << "each round's start on a free disk, at least";
}

}  // namespace
}  // namespace sdk_test
