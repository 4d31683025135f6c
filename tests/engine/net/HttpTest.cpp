/*
 * Fetches from a loopback server through the engine's HTTP client and checks the reply's four
 * fields: success, status, body and error. Fetch turns the callback into a return value, and
 * TakeRequests shows what reached the server.
 */
#include "engine/net/Http.h"
#include "support/LoopbackServer.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace testing;

struct HttpTest : Test {
    Http::Request To(const std::string& path) const { return {server.Url() + path, server.CaFile()}; }
    static Http::Reply Fetch(const Http::Request& request) {
        Http::Reply reply;
        // The callback writes to a local by reference, so the replies have to be awaited before
        // this function returns.
        Http::Get(request, {App::Current(), [&](const Http::Reply& arrived) { reply = arrived; }});
        support::AwaitReplies();
        return reply;
    }

    support::LoopbackServer server;
    support::TestApp app;
};

TEST_F(HttpTest, OnlyASuccessStatusWithinTheSizeLimitIsOk) {
    Http::Request request = To("/a?b=" + Http::Escape("c d&é/~"));
    // The limit is inclusive: "hello" has 5 bytes and passes, while "hello!" has 6 and loses its
    // body but keeps status 200.
    request.maxReplyBytes = 5;
    server.AlwaysAnswer({"hello"});
    EXPECT_THAT(Fetch(request), FieldsAre(true, 200, "hello", ""));
    EXPECT_THAT(server.TakeRequests(), ElementsAre("/a?b=c%20d%26%C3%A9%2F~"));

    server.AlwaysAnswer({"gone", 404});
    EXPECT_THAT(Fetch(request), FieldsAre(false, 404, "gone", ""));
    server.AlwaysAnswer({"hello!"});
    EXPECT_THAT(Fetch(request), FieldsAre(false, 200, "", "the reply is too large"));
}

TEST_F(HttpTest, RefusesUntrustedCertificatesOtherHostsAndOtherSchemes) {
    const support::LoopbackServer stranger;
    const std::string port = std::to_string(server.Port());
    const std::pair<Http::Request, const char*> cases[] = {
        {{server.Url()}, "certificate"},
        {{server.Url(), stranger.CaFile()}, "certificate"},
        {{"https://localhost:" + port, server.CaFile()}, "certificate"},
        {{"http://127.0.0.1:" + port}, "protocol"},
        {{"file://" + server.CaFile()}, "protocol"},
    };
    for (const auto& [request, error] : cases) {
        EXPECT_THAT(Fetch(request), FieldsAre(false, 0, "", HasSubstr(error))) << request.url;
    }
    // A refusal has to come before the request is sent, so the server has seen none of the five.
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(HttpTest, AStalledServerTimesOutAndHoldsUpNeitherFramesNorTheQuit) {
    server.AlwaysAnswer({.stall = true});
    Http::Request request = To("/short");
    request.timeout = 100ms;
    EXPECT_THAT(Fetch(request).error, HasSubstr("Timeout"));

    request = To("/endless");
    // With a day's timeout the quit cannot be waiting for the request to expire. The loop below
    // first makes sure that the server holds it.
    request.timeout = 24h;
    Http::Get(request, {App::Current(), [](const Http::Reply&) { ADD_FAILURE() << "answered"; }});
    while (!Value(server.TakeRequests(), Contains("/endless"))) app.Frames();
    app.Quit();
}

}  // namespace
