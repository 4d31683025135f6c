#pragma once

#include "engine/core/App.h"
#include "framework/core/MonoCallback.h"
#include "framework/data/DataFileHandler.h"

namespace Ostrel {

/// Base of a record `T` that exists once, is loaded on first use and saves itself on pause, loss of focus and quit.
///
/// `T` states `static constexpr std::string_view kFileName` and lists what is saved in
/// `auto Members() { return std::tie(...); }`. Without that list the record lasts for the run only.
template <class T>
class DataBlock : public Object {
public:
    /// A default record when the file is missing or unusable.
    static Ref<T> Instance() {
        std::unique_ptr<T>& record = Global<Slot>().record;
        if (!record) {
            record = DataFileHandler::LoadFromDevice<T>(T::kFileName);
            if (!record) record = std::make_unique<T>();
            static_cast<DataBlock&>(*record).Init();
        }
        return record.get();
    }

    static void Save() { DataFileHandler::SaveToDevice(*Instance(), T::kFileName); }

    /// Drops the record and its file; the next save writes a default one.
    static void Delete() {
        Global<Slot>().record.reset();
        DataFileHandler::DeleteInDevice(T::kFileName);
    }

protected:
    /// Runs once the record is in memory. An override calls the base, then fills in the members that are empty.
    virtual void Init() {
        const Ref<MonoCallback> hub = MonoCallback::SafeInstance();
        if (!hub) return;  // the app is ending
        hub->EventApplicationPause.Add(App::Current(), [](bool paused) {
            if (paused) Save();
        });
        hub->EventApplicationQuit.Add(App::Current(), Save);
        hub->EventApplicationFocus.Add(App::Current(), [](bool focused) {
            if (!focused) Save();
        });
    }

private:
    struct Slot {
        std::unique_ptr<T> record;
    };
};

}  // namespace Ostrel
