#pragma once

#include "ZorvikSdk/Socket/SocketBindings.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Zorvik {

/// Keeps a socket-event connection across scenes and hands its events, read as records, to the registered objects.
/// The client exists from the component's start; before that, everything here does nothing.
class SocketConnection : public Component, public ISocketReceiver {
public:
    /// Opens the client, once in the component's life.
    void Connect();
    void Disconnect();
    [[nodiscard]] bool IsConnected() const { return _isConnected; }
    [[nodiscard]] Ref<SocketClient> SocketManager() const { return _socketManager.get(); }

    /// An error in reading a record or in the operation that gets it is logged, and the connection stays.
    void Register(Ref<ISocketReceiver> obj);
    void UnRegister(Ref<ISocketReceiver> obj);
    void BindHandlers(SocketBindings& /*bindings*/) override {}

    template <class Record>
    void Send(const Record& record) {
        if constexpr (requires { Record::eventIO; }) {
            Send(Record::eventIO.Name, RecordJson::Write(record));
        } else if (_socketManager) {
            Log::Info("Emit unknown event: {}", ShortTypeName(typeid(Record)));
        }
    }
    void Send(std::string_view eventName, const nlohmann::ordered_json& payload);

    /// Extra query parameters of each connection.
    SocketClient::Query headers;
    std::string serverAddress = "http://localhost:8888/socket.io/";
    /// The certificates that an https server is checked against, from the assets folder; empty means the system's.
    std::string caFile;
    bool autoConnect = true;

protected:
    void OnQuit() override { _quitting = true; }
    void OnDestroy() override;
    void OnCreate() override { object.KeepAcrossScenes(); }
    void OnStart() override;

    virtual void OnServerConnect(SocketClient& socket, const SocketPacket& packet);
    virtual void OnError(SocketClient& /*socket*/, const SocketPacket& /*packet*/) {}
    virtual void OnServerDisconnect(SocketClient& socket, const SocketPacket& packet);
    /// Follows `OnServerConnect` on every connection but the first.
    virtual void OnReconnect(SocketClient& socket, const SocketPacket& packet);

private:
    struct Registration {
        Ref<ISocketReceiver> obj;
        std::vector<CallbackInfo> handlers;
    };

    void SetUp();

    std::unique_ptr<SocketClient> _socketManager;
    std::vector<Registration> _callbacks;
    bool _connect = false;
    bool _quitting = false;
    bool _isConnected = false;
};

}  // namespace Zorvik
