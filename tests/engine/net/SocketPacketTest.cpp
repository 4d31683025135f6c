/*
 * Checks how socket messages and addresses are parsed, from well-formed samples through malformed
 * ones to random mutations. The packet table serves twice: as expected results for the parser and
 * as seeds for the fuzzing. Refusal takes a different form in each parser: SocketPacket::Parse
 * throws ForeignJson::Error, WebSocketAddress::Parse returns an empty value, and
 * WebSocketAddress::Read throws std::invalid_argument.
 */
#include <gmock/gmock.h>

#include "engine/net/SocketPacket.h"
#include "engine/net/WebSocket.h"
#include "support/Fuzz.h"

namespace engine {
namespace {

using Type = SocketPacket::Type;

// A row that leaves out its text or arguments expects an empty string or "[]". The first row has
// to stay the Open packet, because the silence limit is checked through index 0.
const struct {
    std::string message;
    Type type;
    std::string text;
    std::string arguments = "[]";
} kPackets[] = {
    {R"(0{"sid":"a","pingInterval":25000,"pingTimeout":5000})", Type::Open},
    {"1", Type::Close},
    {"2", Type::Ping},
    {"6", Type::Ignored},
    {R"(40{"sid":"b"})", Type::Connect, "b"},
    {R"(42["rank"])", Type::Event, "rank"},
    {R"(42/,17["rank",{"a":[1]},"b"])", Type::Event, "rank", R"([{"a":[1]},"b"])"},
    {"4317[]", Type::Ignored},
    {R"(44{"message":"no"})", Type::Error, "no"},
};

TEST(SocketPacketTest, ReadsEachKindAndRefusesWhatIsMalformed) {
    for (const auto& expected : kPackets) {
        const SocketPacket packet = SocketPacket::Parse(expected.message);
        EXPECT_EQ(packet.type, expected.type) << expected.message;
        EXPECT_EQ(packet.text, expected.text);
        EXPECT_EQ(nlohmann::json(packet.arguments).dump(), expected.arguments);
    }
    // The limit is the sum of both times, turned from milliseconds into seconds: 25000 + 5000
    // gives 30.
    EXPECT_DOUBLE_EQ(SocketPacket::Parse(kPackets[0].message).silenceLimit, 30);

    // The brackets balance, as the event's own opening one makes 100,001, so depth is what the
    // parser has to refuse here instead of exhausting the stack.
    const std::string deep = "42[\"a\"," + std::string(100'000, '[') + std::string(100'001, ']');
    for (const char* message : {"", "4", "7", "47", "0", "0{}", "40[]", "42", "4212", "42[]", "42[1]", "42{}",
                                R"(0{"pingInterval":1e308,"pingTimeout":1e308})", R"(42/chat,["a"])",
                                R"(451-["a",{"_placeholder":true,"num":0}])", deep.c_str()}) {
        EXPECT_THROW(SocketPacket::Parse(message), ForeignJson::Error) << message;
    }
}

TEST(SocketPacketTest, MutatedMessagesAreReadOrRefusedButRaiseNothingElse) {
    std::vector<std::string> samples;
    for (const auto& packet : kPackets) samples.push_back(packet.message);
    support::Fuzz(samples, 20'000, [](const std::string& message) {
        try {
            const SocketPacket packet = SocketPacket::Parse(message);
            if (packet.type == Type::Open) {
                // Two finite numbers can still add up to infinity, as 1e308 + 1e308 does in a
                // double, hence the check on the sum.
                EXPECT_TRUE(packet.silenceLimit > 0 && std::isfinite(packet.silenceLimit));
            }
            return true;
        } catch (const ForeignJson::Error&) {
            return false;
        }
    });
}

TEST(WebSocketAddressTest, ReadsAddressesAndRefusesWhatCouldBreakTheRequest) {
    const auto parts = [](const char* url) {
        const WebSocketAddress address = WebSocketAddress::Parse(url).value();
        return fmt::format("{} {} {} {}", address.secure, address.host, address.port, address.target);
    };
    EXPECT_EQ(parts("http://localhost:8888/socket.io/"), "false localhost 8888 /socket.io/");
    // Without a port wss means 443, and without a path the target gains a "/" before the query.
    // The colon inside the query must not be read as a port.
    EXPECT_EQ(parts("wss://a.example?b=c:d"), "true a.example 443 /?b=c:d");
    for (const char* url : {"", "localhost", "ftp://a", "ws://", "ws://a:", "ws://a:0", "ws://a:65536", "ws://a:1x",
                            "ws://me@a", "ws://a/b c", "ws://a/\r\nHost:b"}) {
        EXPECT_FALSE(WebSocketAddress::Parse(url)) << url;
    }
}

TEST(WebSocketAddressTest, APlainConnectionIsOnlyForThisMachine) {
    for (const char* url : {"ws://localhost:80", "http://127.0.0.1:8080/socket.io/", "ws://127.254.0.9",
                            "wss://a.example", "https://10.0.0.1"}) {
        EXPECT_NO_THROW(WebSocketAddress::Read(url)) << url;
    }
    for (const char* url : {"ws://a.example", "http://10.0.0.1:80", "ws://127.0.0.1.example", "ws://localhost.example",
                            "http://128.0.0.1", "ws://127.0.0.256", "ws://127.1"}) {
        EXPECT_THAT([&] { WebSocketAddress::Read(url); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("access token in the clear")))
            << url;
    }
    EXPECT_THROW(WebSocketAddress::Read("ftp://a"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
