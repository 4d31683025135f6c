/*
 * Implements weak handles by generation counting: an object borrows a counter from a shared pool
 * and remembers its value, and a `Lifetime` reads as alive while the two agree. Expiring moves the
 * counter on and returns it for the next object. The remaining functions turn type names and
 * exceptions into readable log text.
 */
#include "engine/core/Object.h"

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <cxxabi.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Generation counters. They outlive every app, so that even a handle kept past a restart reads as none.
struct Slots {
    // A deque, because growing it at the end leaves the addresses kept in `free` and in every
    // `Lifetime` valid.
    std::deque<uint64_t> all;
    std::vector<uint64_t*> free;
};

Slots& TheSlots() {
    static Slots& slots = *new Slots;  // never freed: static objects may expire during exit
    return slots;
}

std::string Demangle(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) slots.free.push_back(&slots.all.emplace_back());
    _life._slot = slots.free.back();
    _life._generation = *_life._slot;
    slots.free.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!_life.Alive()) return;
    // With the counter at 4, handles hold 4; this makes it 5, and the next object to use the slot
    // records 5, so old handles do not match it.
    ++*_life._slot;
    TheSlots().free.push_back(_life._slot);
}

std::string Object::DebugName() const {
    return ShortTypeName(typeid(*this));
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = Demangle(type);
    // The search stops at the first `<`, so scopes inside template arguments do not count:
    // `engine::Ref<engine::Object>` gives `Ref<engine::Object>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string FullTypeName(const std::type_info& type) {
    std::string name = Demangle(type);
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

void ThrowDeadReference(const char* where) {
    std::string_view type = where;
    if (const size_t at = type.find("T = "); at != std::string_view::npos) {
        type = type.substr(at + 4, type.rfind(']') - at - 4);
    }
    throw std::logic_error(fmt::format("used an empty or dead reference to {}", type));
}

void LogCurrentException(const Owner& owner) {
    try {
        // Rethrows the exception in flight to learn its type, so this must run inside a catch
        // block; elsewhere a bare `throw` terminates the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", owner.DebugName(), error.what());
    } catch (...) {
        Log::Error("{}: unknown exception", owner.DebugName());
    }
}

}  // namespace engine
