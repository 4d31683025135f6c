#pragma once

#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Object.h"

namespace engine {

/// The running components of one kind, in the order they were enabled. Each enlists and withdraws itself.
template <class T>
class Stage {
public:
    static void Enter(T* member) { Global<Stage>()._members.push_back(member); }
    static void Leave(T* member) {
        auto& members = Global<Stage>()._members;
        const auto found = std::find(members.rbegin(), members.rend(), member);
        if (found != members.rend()) members.erase(std::next(found).base());
    }
    static const std::vector<T*>& Members() { return Global<Stage>()._members; }
    static Ref<T> Latest() { return Members().empty() ? nullptr : Members().back(); }

private:
    std::vector<T*> _members;
};

}  // namespace engine
