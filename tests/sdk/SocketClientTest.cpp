/*
 * Tests SocketClient against a real local SocketServer: certificates, pings, reconnecting,
 * malformed messages and ending a session. Open creates the client and records its events by name
 * in news, and the tests compare that list with the exact sequence they expect. Two kinds of time
 * are involved: the app clock, moved by Jump, drives timeouts and retries, while network traffic
 * takes real time and is awaited.
 */
#include "SocketServer.h"
#include "engine/net/SocketClient.h"
#include "engine/net/SocketPacket.h"
#include "support/Certificate.h"
#include "support/TestApp.h"

namespace sdk_test {
namespace {

using namespace testing;
using namespace engine;
using enum SocketClient::EventType;

struct SocketClientTest : Test {
    /// Returns once the first attempt has succeeded or failed.
    void Open(std::string address, std::string caFile = {}) {
        // A second Open in one test replaces the earlier client, and clearing news afterwards
        // drops anything its end may have reported. The collected texts are kept.
        client.emplace(SocketClient::Options{std::move(address), std::move(caFile)});
        news.clear();
        Note(client->On(Connect), "connect");
        Note(client->On(Disconnect), "disconnect");
        Note(client->On(Error), "error");
        Note(client->On("reconnect"), "reconnect");
        client->On("text").Add(
            *client, [this](SocketClient&, const SocketPacket& packet) { texts.push_back(packet.arguments.at(0)); });
        client->Open();
        AwaitNews(1);
    }
    void Note(SocketClient::Handlers& handlers, const char* what) {
        handlers.Add(*client, [this, what](auto&&...) { news.emplace_back(what); });
    }
    void AwaitNews(size_t count) {
        Await([&] { return news.size() >= count; });
    }
    // Waits for the newest text only, so consecutive calls need different texts; a repeated one
    // would return before its echo had come.
    void Echo(const std::string& text) {
        client->Emit("test_emit", Json::array({"text", text}));
        Await([&] { return !texts.empty() && texts.back() == text; });
    }
    // The single frame lets whatever has fallen due act at once, without waiting in real time.
    void Jump(double seconds) {
        app.clock.Advance(seconds);
        app.app->Frame();
    }
    /// Gives an attempt that should not have been made the time to fail.
    void ExpectNoNews() {
        const size_t count = news.size();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        app.app->Frame();
        EXPECT_EQ(news.size(), count);
    }

    // Declared before the client so that the app outlives it on destruction.
    support::TestApp app;
    std::optional<SocketClient> client;
    std::vector<std::string> news, texts;
};

TEST_F(SocketClientTest, TlsNeedsATrustedCertificateForTheRightHost) {
    const support::Certificate own, other;
    SocketServer server({{"certificate", own.file}, {"key", own.keyFile}});
    // The certificate is checked against the wrong authority, none, a file that does not exist,
    // and finally the right one under a host name it was not issued for. All four must fail before
    // the server sees a connection.
    const std::pair<const char*, std::string> refused[] = {{"https://127.0.0.1", other.file},
                                                           {"https://127.0.0.1", ""},
                                                           {"https://127.0.0.1", "/no/such/file"},
                                                           {"https://localhost", own.file}};
    for (const auto& [start, caFile] : refused) {
        Open(server.Address(start), caFile);
        EXPECT_THAT(news, ElementsAre("error")) << start << " " << caFile;
    }
    EXPECT_THAT(server.Received("connection"), IsEmpty());

    Open(server.Address("wss://127.0.0.1"), own.file);
    // The text has letters of two bytes in UTF-8 and is longer than the 65535 bytes that a 16-bit
    // WebSocket length can state.
    Echo("grüße " + std::string(300'000, 'y'));
}

TEST_F(SocketClientTest, PingsKeepTheConnectionAndSilenceEndsIt) {
    SocketServer server(Json{{"pingInterval", 10}});
    Open(server.Address("http://localhost"));
    // The server allows 20 s for a ping; three times 15 s pass only because pings come between.
    for (int round = 0; round < 3; ++round) {
        Jump(15);
        const size_t pongs = server.Received("pong").size();
        // Waits for two more pongs, for example from 4 to 6, since the first may belong to a ping
        // from before the jump.
        Await([&] { return server.Received("pong").size() > pongs + 1; });
    }
    EXPECT_THAT(news, ElementsAre("connect"));

    server.Freeze();
    ExpectNoNews();
    // One second beyond the 20 allowed, so the silence counts as a lost connection.
    Jump(21);
    EXPECT_THAT(news, ElementsAre("connect", "disconnect"));
    // The frozen server never answers the next attempt.
    Jump(1);
    Jump(21);
    EXPECT_THAT(news, ElementsAre("connect", "disconnect", "error"));
}

TEST_F(SocketClientTest, BacksOffQuietlyAndSendsWhatWaitedOnReconnecting) {
    SocketServer server;
    Open(server.Address());
    server.Stop();
    AwaitNews(2);
    client->Emit("late", 1);
    // The wait doubles up to 32 seconds and then stays there. Each attempt must fall between 74
    // and 101 percent of its wait: for 4 seconds, nothing by 2.96 and a failure by 4.04.
    for (const double wait : {1, 2, 4, 8, 16, 32, 32}) {
        const size_t count = news.size();
        Jump(wait * 0.74);
        ExpectNoNews();
        Jump(wait * 0.27);
        AwaitNews(count + 1);
        EXPECT_EQ(news.back(), "error");
    }
    EXPECT_THAT(app.TakeWarnings(), IsEmpty());

    news.clear();
    server.Start();
    // Just over the longest wait, so the next attempt is certainly due. The event emitted while
    // offline is delivered then.
    Jump(33);
    EXPECT_EQ(server.Next("late"), 1);
    EXPECT_THAT(news, ElementsAre("connect", "reconnect"));
}

TEST_F(SocketClientTest, BadMessagesAreDroppedAndTheConnectionGoesOn) {
    SocketServer server;
    Open(server.Address());
    const char* bad[] = {"", "9", "42[\"text\"", "42/other,[\"text\",\"a\"]", "40{\"sid\":\"again\"}"};
    for (const char* message : bad) client->Emit("test_raw", message);
    client->Emit("test_binary", nullptr);
    client->Emit("test_long", WebSocket::kMaxMessageBytes);
    // The text alone fills the limit, so with the event name around it the message is too long and
    // is dropped before sending.
    client->Emit("unsendable", std::string(WebSocket::kMaxMessageBytes, 'x'));
    // Messages keep their order, so once this echo is back all the earlier ones have been dealt
    // with. Its being the only text shows that neither the cut-off event nor the one for another
    // namespace got through.
    Echo("still here");

    EXPECT_THAT(app.TakeWarnings(), AllOf(SizeIs(std::size(bad) + 3), Each(HasSubstr("dropped"))));
    EXPECT_THAT(texts, SizeIs(1));
    EXPECT_THAT(news, ElementsAre("connect"));
}

TEST_F(SocketClientTest, ASessionEndedOnPurposeStaysEnded) {
    SocketServer server;
    // The jump of 60 seconds exceeds the longest retry wait of 32, so a client that still meant to
    // reconnect would show it. This holds whether the client closes, the server ends the session
    // or the server refuses it.
    const auto expectEnded = [&](const std::vector<std::string>& expected) {
        AwaitNews(expected.size());
        Jump(60);
        ExpectNoNews();
        EXPECT_EQ(news, expected);
    };
    Open(server.Address());
    client->Close();
    expectEnded({"connect", "disconnect"});
    EXPECT_EQ(server.Next("disconnect"), "client namespace disconnect");

    Open(server.Address());
    client->Emit("test_kick", nullptr);
    expectEnded({"connect", "disconnect"});

    Open(server.Address() + "?refuse=1");
    expectEnded({"error"});
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr("not welcome")));
}

// The test would never end if the quit waited for the server.
TEST_F(SocketClientTest, QuitsWhileTheServerTakesNothing) {
    SocketServer server;
    Open(server.Address());
    server.Freeze();
    // Leaves 15 million characters for a server that has stopped reading, and the next line adds a
    // connection whose opening is never answered. Both are unfinished when the app quits.
    for (int i = 0; i < 15; ++i) client->Emit("bulk", std::string(1'000'000, 'x'));
    const WebSocket unanswered(*WebSocketAddress::Parse(server.Address()), "");
    ExpectNoNews();
    client.reset();
    app.Quit();
}

}  // namespace
}  // namespace sdk_test
