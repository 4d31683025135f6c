#pragma once

#include "ZorvikSdk/Socket/Messages.h"
#include "ZorvikSdk/Socket/RecordJson.h"
#include "engine/net/SocketClient.h"
#include "engine/net/SocketPacket.h"

namespace Zorvik {

enum class ConnectionStatus { Connected, Disconnected, Error };

/// One handler, and the named event or the change of the connection that it is for.
struct CallbackInfo {
    using Handler = engine::Callback<SocketClient&, const SocketPacket&>;

    CallbackInfo(std::string name, Handler handler) : Event(std::move(name)), Callback(std::move(handler)) {}
    CallbackInfo(SocketClient::EventType type, Handler handler) : EventType(type), Callback(std::move(handler)) {}

    SocketClient::Handlers& ListIn(SocketClient& socket) const {
        return EventType ? socket.On(*EventType) : socket.On(Event);
    }

    std::string Event;
    std::optional<SocketClient::EventType> EventType;
    Handler Callback;
    Subscription subscription = Subscription::None;
};

/// Collects the operations that an object wants called. They end with the object.
class SocketBindings {
public:
    /// For the event that `Record` names.
    template <class T, class Record>
    void Bind(T* receiver, void (T::*operation)(const Record&)) {
        Bind(Record::eventIO, receiver, operation);
    }

    /// For `event`, whose first payload item is read as a `Payload`.
    template <class T, class Payload>
    void Bind(EventIO event, T* receiver, void (T::*operation)(const Payload&)) {
        const auto read = [=](SocketClient&, const SocketPacket& packet) {
            const std::string name = std::string("the payload of \"") + event.Name + '"';
            if (packet.arguments.empty()) throw ForeignJson::Error(name + " is missing");
            (receiver->*operation)(RecordJson::Read<Payload>(packet.arguments.front(), name));
        };
        list.emplace_back(event.Name, CallbackInfo::Handler(receiver, read));
    }

    /// For connecting, disconnecting and errors.
    template <class T>
    void Bind(T* receiver, void (T::*operation)(ConnectionStatus)) {
        const auto bind = [&](SocketClient::EventType type, ConnectionStatus status) {
            const auto tell = [=](SocketClient&, const SocketPacket&) { (receiver->*operation)(status); };
            list.emplace_back(type, CallbackInfo::Handler(receiver, tell));
        };
        bind(SocketClient::EventType::Connect, ConnectionStatus::Connected);
        bind(SocketClient::EventType::Disconnect, ConnectionStatus::Disconnected);
        bind(SocketClient::EventType::Error, ConnectionStatus::Error);
    }

    std::vector<CallbackInfo> list;
};

/// An object that `SocketConnection::Register` accepts.
class ISocketReceiver {
public:
    virtual ~ISocketReceiver() = default;
    virtual void BindHandlers(SocketBindings& bindings) = 0;
};

}  // namespace Zorvik
