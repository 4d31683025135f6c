#pragma once

#include "engine/scene/Scenes.h"
#include "framework/core/MonoBase.h"

namespace Ostrel {

/// Base of a component `T` that exists once at a time. The first to be created wins, and a later copy destroys its
/// own scene object. An override of `OnCreate` or `OnDestroy` must call the base.
template <class T>
class MonoSingleton : public MonoBase {
public:
    static constexpr int kExecutionOrder = -50;

    /// The live instance or none. Until one has registered, every call searches the scene.
    static Ref<T> Instance() {
        Slot& slot = Global<Slot>();
        if (!slot.instance && !slot.isDestroyed) slot.instance = Scenes::FindFirst<T>();
        return slot.instance;
    }
    /// As `Instance`, but makes a bare one when there has never been any.
    static Ref<T> SafeInstance() {
        if (!Instance() && !IsDestroyed()) CreateInstance();
        return Global<Slot>().instance;
    }
    static bool HasInstance() { return bool(Global<Slot>().instance); }
    /// From the end of the registered instance until another is created.
    static bool IsDestroyed() { return Global<Slot>().isDestroyed; }

    [[nodiscard]] virtual bool PersistAcrossScenes() const = 0;
    [[nodiscard]] int ExecutionOrder() const override { return kExecutionOrder; }

protected:
    void OnCreate() override {
        const Ref<T> registered = Global<Slot>().instance;
        if (!registered) {
            Register();
        } else if (registered.Get() != this) {
            object.Destroy();
        }
    }

    void OnDestroy() override {
        Slot& slot = Global<Slot>();
        if (slot.instance.Get() == this) slot = {.isDestroyed = true};
    }

private:
    struct Slot {
        Ref<T> instance;
        bool isDestroyed = false;
    };

    static void CreateInstance() {
        MonoSingleton& made = SceneObject::Create("[Singleton] " + ShortTypeName(typeid(T))).template Add<T>();
        // While a scene is being built the creation hook has to wait, but the caller cannot.
        if (!HasInstance()) made.Register();
    }

    void Register() {
        Global<Slot>() = {.instance = static_cast<T*>(this)};
        if (PersistAcrossScenes()) object.KeepAcrossScenes();
    }
};

}  // namespace Ostrel
