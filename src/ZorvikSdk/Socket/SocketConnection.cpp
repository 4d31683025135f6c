/*
 * Owns one socket client, turns its connection events into overridable methods and hands its named
 * events to registered objects. Starting creates the client, attaches the handlers, registers the
 * component itself and opens the connection last, so that the handlers are in place for the first
 * connect.
 */
#include "ZorvikSdk/Socket/SocketConnection.h"

namespace Zorvik {

void SocketConnection::OnStart() {
    SetUp();
    if (autoConnect) Connect();
}

void SocketConnection::SetUp() {
    using enum SocketClient::EventType;
    _socketManager = std::make_unique<SocketClient>(SocketClient::Options{
        .address = serverAddress,
        .caFile = caFile.empty() ? caFile : (App::Current().assetsDir / caFile).string(),
        .query = [this] { return headers; },
    });
    // Inside this method the using enum makes Connect, Disconnect and Error name event types and
    // not the class's own methods.
    _socketManager->On(Connect).Add(this, &SocketConnection::OnServerConnect);
    _socketManager->On(Disconnect).Add(this, &SocketConnection::OnServerDisconnect);
    _socketManager->On(Error).Add(this, &SocketConnection::OnError);
    _socketManager->On(SocketClient::kReconnect).Add(this, &SocketConnection::OnReconnect);
    Register(this);
}

void SocketConnection::OnDestroy() {
    // At any other time the connection goes with the client, without a goodbye.
    if (_quitting) Disconnect();
}

void SocketConnection::Connect() {
    // The client is tested first, so a call made before it exists does not use up the one opening.
    // A call after Disconnect does not reopen it.
    if (_socketManager && !std::exchange(_connect, true)) _socketManager->Open();
}

void SocketConnection::Disconnect() {
    if (_socketManager) _socketManager->Close();
}

void SocketConnection::OnServerConnect(SocketClient& socket, const SocketPacket& /*packet*/) {
    // The client asks for the headers through a callback, so a later connection carries this id.
    headers["session"] = socket.Id();
    _isConnected = true;
}

void SocketConnection::OnServerDisconnect(SocketClient& /*socket*/, const SocketPacket& /*packet*/) {
    _isConnected = false;
}

void SocketConnection::OnReconnect(SocketClient& /*socket*/, const SocketPacket& /*packet*/) {
    _isConnected = true;
}

// Entries whose object is gone are dropped first. Registering the same object twice has no further
// effect.
void SocketConnection::Register(Ref<ISocketReceiver> obj) {
    std::erase_if(_callbacks, [](const Registration& registration) { return !registration.obj; });
    if (!obj || !_socketManager || std::ranges::count(_callbacks, obj, &Registration::obj) > 0) return;
    SocketBindings bindings;
    obj->BindHandlers(bindings);
    for (CallbackInfo& info : bindings.list) {
        // The subscription is kept with its handler because UnRegister needs it for the removal.
        info.subscription = info.ListIn(*_socketManager).Add(info.Callback.GetOwner(), info.Callback);
    }
    _callbacks.push_back({obj, std::move(bindings.list)});
}

void SocketConnection::UnRegister(Ref<ISocketReceiver> obj) {
    const auto registration = std::ranges::find(_callbacks, obj, &Registration::obj);
    if (registration == _callbacks.end()) return;
    // The client exists here, since Register adds no entry without one.
    for (const CallbackInfo& info : registration->handlers) info.ListIn(*_socketManager).Remove(info.subscription);
    _callbacks.erase(registration);
}

void SocketConnection::Send(std::string_view eventName, const nlohmann::ordered_json& payload) {
    if (_socketManager && !eventName.empty()) _socketManager->Emit(eventName, payload);
}

}  // namespace Zorvik
