#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// One lazily made value per type; they are destroyed in the reverse of the order in which they were completed.
class GlobalStore {
public:
    GlobalStore() = default;
    GlobalStore(const GlobalStore&) = delete;
    GlobalStore& operator=(const GlobalStore&) = delete;
    ~GlobalStore() { Clear(); }

    /// The running app's store; throws when no app is running.
    static GlobalStore& Current();

    template <class T>
    T& Get() {
        static const size_t index = NewIndex();
        if (index >= _byType.size() || _byType[index] == nullptr) {
            Adopt(index, {new T(), [](void* value) { delete static_cast<T*>(value); }});
        }
        return *static_cast<T*>(_byType[index]);
    }

    void Clear();

private:
    using Value = std::unique_ptr<void, void (*)(void*)>;

    static size_t NewIndex();
    void Adopt(size_t index, Value value);

    std::vector<void*> _byType;
    std::vector<std::pair<size_t, Value>> _values;
};

/// The running app's one `T`, made on first use and gone when the app ends. Use it wherever a mutable static would
/// otherwise stand, so that an app started afterwards in the same process begins afresh.
template <class T>
T& Global() {
    return GlobalStore::Current().Get<T>();
}

}  // namespace engine
