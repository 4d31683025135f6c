#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

/// Answers whether something still exists, and is safe to ask for ever after.
class Lifetime {
public:
    [[nodiscard]] bool Alive() const { return _slot != nullptr && *_slot == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    uint64_t* _slot = nullptr;
    uint64_t _generation = 0;
};

/// Base of everything that a `Ref` can point at or that can own a callback. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] Lifetime Life() const { return _life; }
    /// How the log names this object.
    [[nodiscard]] virtual std::string DebugName() const;

protected:
    /// Makes every handle read as none, ahead of the destructor.
    void Expire();

private:
    Lifetime _life;
};

/// A type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);
/// A type's name with its namespaces separated by dots.
std::string FullTypeName(const std::type_info& type);

[[noreturn]] void ThrowDeadReference(const char* where);

/// A weak handle: reads as none once its target is gone, and throws `std::logic_error` when used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _life(target ? target->Life() : Lifetime{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}
    /// For an interface that is no `Object` itself but lives as long as one.
    Ref(T* target, Lifetime life) : _target(target), _life(life) {}

    /// The target, or null. Do not keep the pointer.
    [[nodiscard]] T* Get() const { return _life.Alive() ? _target : nullptr; }
    [[nodiscard]] Lifetime Life() const { return _life; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* target = Get();
        if (target == nullptr) ThrowDeadReference(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target seen as another type; none when it is not one.
    template <class U>
    [[nodiscard]] Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), _life};
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

/// Whom a callback, tween or task belongs to and ends with. Pass `this`, a `Ref`, or `App::Current()` for work that
/// lasts the whole run. There is deliberately no empty owner.
class Owner {
public:
    Owner(const Object* object) : _object(object) {}
    Owner(const Object& object) : _object(object) {}
    template <class T>
    Owner(const Ref<T>& object) : _object(object) {}
    Owner(std::nullptr_t) = delete;

    [[nodiscard]] bool Alive() const { return _object.Life().Alive(); }
    [[nodiscard]] std::string DebugName() const { return _object ? _object->DebugName() : "a destroyed object"; }
    bool operator==(const Owner& other) const { return _object.Life() == other._object.Life(); }

private:
    Ref<const Object> _object;
};

/// Logs the exception being handled as an error of `owner`.
void LogCurrentException(const Owner& owner);

/// Runs `work`; an exception is logged under the owner's name and goes no further. False when one was thrown.
template <class Work>
bool Guarded(const Owner& owner, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        LogCurrentException(owner);
        return false;
    }
}

}  // namespace engine
