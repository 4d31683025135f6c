#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Object.h"

namespace engine {

/// The running components of one kind, in the order they were enabled. Each enlists and withdraws itself.
template <class T>
class Stage {
public:
    static void Enter(T* member) {
        Stage& stage = Global<Stage>();
        stage._members.push_back(member);
        ++stage._changes;
    }
    static void Leave(T* member) {
        Stage& stage = Global<Stage>();
        auto& members = stage._members;
        const auto found = std::find(members.rbegin(), members.rend(), member);
        if (found != members.rend()) members.erase(std::next(found).base());
        ++stage._changes;
    }
    static const std::vector<T*>& Members() { return Global<Stage>()._members; }
    static Ref<T> Latest() { return Members().empty() ? nullptr : Members().back(); }
    /// Counts the entries and leavings, so that whoever keeps a copy of the members knows when it is out of date.
    static uint64_t Changes() { return Global<Stage>()._changes; }

private:
    std::vector<T*> _members;
    uint64_t _changes = 0;
};

}  // namespace engine
