#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A function that is called only while its owner exists: the way to pass "tell me when it is done".
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(Owner owner, std::function<void(Args...)> function) : _owner(owner), _function(std::move(function)) {}

    /// False when empty or when the owner is gone.
    explicit operator bool() const { return _function && _owner.Alive(); }
    void operator()(Args... args) const {
        if (*this) _function(args...);
    }
    [[nodiscard]] const Owner& GetOwner() const { return _owner; }

private:
    Owner _owner = Ref<Object>();
    std::function<void(Args...)> _function;
};

/// Names one handler of an event, for `Event::Remove`.
enum class Subscription : uint32_t { None };

/// A multicast list of handlers, each of which ends with its owner. A raise calls the handlers that were there when
/// it began, in the order they were added; an exception ends the raise and reaches the raiser.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Add(Owner owner, std::function<void(Args...)> handler) {
        return Append({owner, std::move(handler)}, {});
    }
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Add(T* owner, Method method) {
        return Append({owner, [owner, method](Args... args) { (owner->*method)(args...); }}, KeyOf(method));
    }

    void Remove(Subscription subscription) {
        RemoveLast([&](const Entry& entry) { return entry.subscription == subscription; });
    }
    /// Removes the last handler that was added with this object and operation, if any.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(Owner owner, Method method) {
        RemoveLast([&](const Entry& entry) { return entry.call.GetOwner() == owner && entry.key == KeyOf(method); });
    }
    void RemoveAll(Owner owner) {
        std::erase_if(Editable(), [&](const Entry& entry) { return entry.call.GetOwner() == owner; });
    }

    void Raise(Args... args) const {
        if (!_entries) return;
        const auto entries = _entries;
        for (const Entry& entry : *entries) entry.call(args...);
    }
    /// As `Raise`, but a handler's exception is logged under its owner's name and the others still run.
    void RaiseGuarded(Args... args) const {
        if (!_entries) return;
        const auto entries = _entries;
        for (const Entry& entry : *entries) Guarded(entry.call.GetOwner(), [&] { entry.call(args...); });
    }

    /// The number of handlers whose owners exist.
    [[nodiscard]] size_t Count() const {
        if (!_entries) return 0;
        return std::count_if(_entries->begin(), _entries->end(), [](const Entry& entry) { return bool(entry.call); });
    }

private:
    using MethodKey = std::array<uintptr_t, 2>;
    struct Entry {
        Callback<Args...> call;
        MethodKey key;
        Subscription subscription;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    /// The list, copied first when a raise is reading it, and without the handlers of dead owners.
    std::vector<Entry>& Editable() {
        if (!_entries) _entries = std::make_shared<std::vector<Entry>>();
        if (_entries.use_count() > 1) _entries = std::make_shared<std::vector<Entry>>(*_entries);
        std::erase_if(*_entries, [](const Entry& entry) { return !entry.call; });
        return *_entries;
    }

    Subscription Append(Callback<Args...> call, MethodKey key) {
        const auto subscription = static_cast<Subscription>(++_added);
        Editable().push_back({std::move(call), key, subscription});
        return subscription;
    }

    template <class Matches>
    void RemoveLast(Matches matches) {
        auto& entries = Editable();
        const auto last = std::find_if(entries.rbegin(), entries.rend(), matches);
        if (last != entries.rend()) entries.erase(std::next(last).base());
    }

    std::shared_ptr<std::vector<Entry>> _entries;
    uint32_t _added = 0;
};

}  // namespace engine
