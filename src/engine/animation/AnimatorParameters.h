#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Names a parameter or a state; made from the name itself or from its `Animator::StringToHash`.
struct AnimatorId {
    constexpr AnimatorId(int nameHash) : hash(nameHash) {}
    constexpr AnimatorId(std::string_view name) : hash(Hash(name)) {}
    constexpr AnimatorId(const char* name) : hash(Hash(name)) {}
    AnimatorId(const std::string& name) : hash(Hash(name)) {}
    bool operator==(const AnimatorId&) const = default;

    int hash;

private:
    /// FNV-1a.
    static constexpr int Hash(std::string_view name) {
        uint32_t value = 2166136261u;
        for (const char c : name) value = (value ^ static_cast<uint8_t>(c)) * 16777619u;
        return static_cast<int>(value);
    }
};

/// The values that gameplay writes and that clips and transitions read. One that was never written is 0, or false.
class AnimatorParameters {
public:
    [[nodiscard]] float Float(AnimatorId id) const {
        for (const Entry& entry : _entries) {
            if (entry.id == id) return entry.value;
        }
        return 0;
    }
    [[nodiscard]] bool Bool(AnimatorId id) const { return Float(id) != 0; }

    void Set(AnimatorId id, float value) {
        for (Entry& entry : _entries) {
            if (entry.id == id) {
                entry.value = value;
                return;
            }
        }
        _entries.push_back({id, value});
    }

private:
    struct Entry {
        AnimatorId id;
        float value;
    };
    std::vector<Entry> _entries;
};

}  // namespace engine
