#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// Keeps released items for reuse, the latest first. `T` is a handle, usually a `Ref`.
template <class T>
class ObjectPool {
public:
    /// Only `create` is required.
    struct Settings {
        std::function<T()> create;
        std::function<void(const T&)> onGet;
        std::function<void(const T&)> onRelease;
        /// For an item that the pool lets go of: released into a full pool, or cleared.
        std::function<void(const T&)> onDestroy;
        /// Releasing an item that is in the pool already throws.
        bool collectionCheck = true;
        size_t defaultCapacity = 10;
        size_t maxSize = 10000;
    };

    explicit ObjectPool(Settings settings) : _settings(std::move(settings)) {
        _idle.reserve(_settings.defaultCapacity);
    }

    T Get() {
        T item = _idle.empty() ? _settings.create() : TakeIdle();
        if (_settings.onGet) _settings.onGet(item);
        return item;
    }

    void Release(T item) {
        if (_settings.collectionCheck && std::find(_idle.begin(), _idle.end(), item) != _idle.end()) {
            throw std::logic_error("released an item that is already in the pool");
        }
        if (_settings.onRelease) _settings.onRelease(item);
        if (_idle.size() < _settings.maxSize) {
            _idle.push_back(std::move(item));
        } else {
            Discard(item);
        }
    }

    void Clear() {
        while (!_idle.empty()) Discard(TakeIdle());
    }

private:
    T TakeIdle() {
        T item = std::move(_idle.back());
        _idle.pop_back();
        return item;
    }
    void Discard(const T& item) const {
        if (_settings.onDestroy) _settings.onDestroy(item);
    }

    Settings _settings;
    std::vector<T> _idle;
};

}  // namespace engine
