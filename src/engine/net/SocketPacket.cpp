#include "engine/net/SocketPacket.h"

namespace engine {
namespace {

using Type = SocketPacket::Type;
using ForeignJson::Error;

/// A message is a transport kind; behind `kMessage` stand a packet kind, a namespace, a request number and JSON.
enum TransportKind : char { kOpen = '0', kClose, kPing, kPongKind, kMessage, kUpgrade, kNoop };
enum PacketKind : char { kConnect = '0', kDisconnect, kEvent, kAck, kConnectError, kBinaryEvent, kBinaryAck };

char TakeKind(std::string_view& text) {
    if (text.empty()) throw Error("the packet is cut short");
    const char kind = text.front();
    text.remove_prefix(1);
    return kind;
}

SocketPacket ParseOpen(std::string_view body) {
    constexpr double kMillisecond = 1e-3;
    const nlohmann::json json = ForeignJson::Parse(body);
    float interval = 0;
    float timeout = 0;
    ForeignJson::Read(json, "pingInterval", interval);
    ForeignJson::Read(json, "pingTimeout", timeout);
    if (interval < 1 || timeout < 1) throw Error("the handshake has no ping times");
    return {.type = Type::Open, .silenceLimit = interval * kMillisecond + timeout * kMillisecond};
}

SocketPacket ParseWithText(Type type, std::string_view body, const char* key) {
    SocketPacket packet{type};
    ForeignJson::Read(ForeignJson::Parse(body), key, packet.text);
    return packet;
}

SocketPacket ParseEvent(std::string_view body) {
    // A request for an acknowledgement goes unanswered; the event is still delivered.
    body.remove_prefix(std::min(body.find_first_not_of("0123456789"), body.size()));
    SocketPacket packet{.type = Type::Event, .arguments = JsonEncoder::Decode(body)};
    if (packet.arguments.empty() || !ForeignJson::Convert(packet.arguments.front(), packet.text)) {
        throw Error("the event has no name");
    }
    packet.arguments.erase(packet.arguments.begin());
    return packet;
}

SocketPacket ParseMessage(std::string_view body) {
    constexpr std::string_view kMainNamespace = "/,";
    const char kind = TakeKind(body);
    if (body.starts_with(kMainNamespace)) body.remove_prefix(kMainNamespace.size());
    if (body.starts_with('/')) throw Error("the packet is for another namespace");
    switch (kind) {
        case kConnect: return ParseWithText(Type::Connect, body, "sid");
        case kDisconnect: return {Type::Disconnect, "the server has ended the session"};
        case kEvent: return ParseEvent(body);
        case kAck: return {};
        case kConnectError: return ParseWithText(Type::Error, body, "message");
        case kBinaryEvent:
        case kBinaryAck: throw Error("binary attachments are not supported");
        default: throw Error("the packet is of an unknown kind");
    }
}

}  // namespace

std::vector<nlohmann::json> JsonEncoder::Decode(std::string_view json) {
    nlohmann::json list = ForeignJson::Parse(json);
    if (!list.is_array()) throw Error("a list was expected");
    return std::move(list.get_ref<nlohmann::json::array_t&>());
}

std::string JsonEncoder::Encode(const std::vector<nlohmann::ordered_json>& list) {
    return ForeignJson::Write(list);
}

SocketPacket SocketPacket::Parse(std::string_view message) {
    switch (TakeKind(message)) {
        case kOpen: return ParseOpen(message);
        case kClose: return {Type::Close};
        case kPing: return {Type::Ping};
        case kMessage: return ParseMessage(message);
        case kPongKind:
        case kUpgrade:
        case kNoop: return {};
        default: throw Error("the packet is of an unknown kind");
    }
}

std::string SocketPacket::EncodeEvent(std::string_view name, const nlohmann::ordered_json& payload) {
    return std::string{kMessage, kEvent} + JsonEncoder::Encode({name, payload});
}

}  // namespace engine
