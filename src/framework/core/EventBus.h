#pragma once

#include "framework/core/Framework.h"

namespace Ostrel {

/// Marks a record that can be posted on the `EventBus`.
struct IEvent {};

/// One publish-and-subscribe channel per record type. A listener ends with its owner.
template <std::derived_from<IEvent> T>
class EventBus {
public:
    EventBus() = delete;

    /// `Subscribe(this, &Class::Method)`, or an owner and a function. Subscribing twice means being called twice.
    template <class Target, class Listener>
    static Subscription Subscribe(Target&& owner, Listener listener) {
        if constexpr (std::is_constructible_v<bool, Listener> && !std::is_empty_v<Listener>) {
            if (!listener) return Subscription::None;
        }
        return Global<Channel>().Add(owner, std::move(listener));
    }
    /// Removes the last subscription of this object and operation, if any.
    template <class Method>
    static void Unsubscribe(Owner owner, Method method) {
        Global<Channel>().Remove(owner, method);
    }
    static void Unsubscribe(Subscription subscription) { Global<Channel>().Remove(subscription); }

    [[nodiscard]] static size_t ListenerCount() { return Global<Channel>().Count(); }

    /// Calls the listeners at once and in order; an exception ends the post and reaches the caller.
    static void Post(const T& event) { Global<Channel>().Raise(event); }

private:
    struct Channel : Event<const T&> {};
};

}  // namespace Ostrel
