#include "engine/storage/Prefs.h"

#include <optional>
#include <set>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefsDatabase.h"

namespace engine::Prefs {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kName = "prefs.db";

/// Values live in memory and go to the database as soon as it can take them. A change that it cannot take stays
/// pending and goes with the next write, pause, scene change or quit; a database that cannot be opened for writing, or
/// opens for reading alone, is still read, and opening it is tried again at the next pause, scene change or quit.
class Store final : public Object {
public:
    Store() : _path(App::Current().dataFolder->PathOf(kName)) {
        Open();
        App& app = App::Current();
        app.eventPause.Add(this, [this](bool paused) {
            if (paused) Save();
        });
        app.eventQuit.Add(this, [this] { Save(); });
        Scenes::EventActiveChanged().Add(this, [this](const SceneInfo&, const SceneInfo&) { Catch(); });
    }

    void Set(std::string_view key, Value value) {
        const auto found = values.find(key);
        if (found != values.end() && found->second == value && !_pending.contains(key)) return;
        values[std::string(key)] = std::move(value);
        _pending.emplace(key);
        WritePending();
    }

    void Delete(std::string_view key) {
        values.erase(std::string(key));
        _pending.emplace(key);
        WritePending();
    }

    void DeleteAll() {
        values.clear();
        _pending.clear();
        _clearPending = true;
        WritePending();
    }

    void Save() {
        Catch();
        if (!_database || !_pending.empty() || _clearPending) return;
        try {
            App::Current().dataFolder->CheckWritable();
            _database->Flush();
        } catch (const PrefsDatabase::Error& error) {
            Refused(error);
        } catch (const std::system_error& error) {
            Failed(error.what());
        }
    }

    Values values;

private:
    void Failed(std::string_view reason) {
        _failing = true;
        Files::WarnNotSaving(reason);
    }

    /// A connection that can only read is let go, so that the next chance opens the database again.
    void Refused(const PrefsDatabase::Error& error) {
        if (error.isReadOnly) _database.reset();
        Failed(error.what());
    }

    /// Opens the database again when need be, then writes what is pending.
    void Catch() {
        if (!_database) Open();
        WritePending();
    }

    void WritePending() {
        if (!_database || (_pending.empty() && !_clearPending)) return;
        try {
            // SQLite reaches the store by its path, which must still lead into the held folder.
            App::Current().dataFolder->CheckWritable();
            _database->Write(values, _pending, _clearPending);
            _pending.clear();
            _clearPending = false;
            if (std::exchange(_failing, false)) Files::NoteSavingAgain();
        } catch (const PrefsDatabase::Error& error) {
            Refused(error);
        } catch (const std::system_error& error) {
            Failed(error.what());
        }
    }

    void Open() {
        try {
            // Not even read: the folder may be another copy's by now.
            Files::CheckHeld();
        } catch (const std::system_error& error) {
            return Failed(error.what());
        }
        try {
            Take(OpenOrReplace());
            WritePending();
            return;
        } catch (const std::runtime_error& error) {
            Failed(error.what());
        }
        std::error_code absent;
        if (std::exchange(_read, true) || !fs::exists(_path, absent)) return;
        try {
            Merge(PrefsDatabase(_path, PrefsDatabase::Access::Read).ReadAll());
        } catch (const std::runtime_error& error) {
            Log::Warning("The saved preferences cannot be read: {}", error.what());
        }
    }

    PrefsDatabase OpenOrReplace() {
        try {
            return {_path, PrefsDatabase::Access::Write};
        } catch (const PrefsDatabase::Error& error) {
            if (!error.isDamage) throw;
            const fs::path aside = App::Current().dataFolder->SetAside(kName, {"-wal", "-journal", "-shm"});
            Log::Warning("The saved preferences are damaged ({}); they are now {}", error.what(), aside.string());
            return {_path, PrefsDatabase::Access::Write};
        }
    }

    void Take(PrefsDatabase database) {
        Values stored = database.ReadAll();
        _database = std::move(database);
        _read = true;
        // What this run has cleared is no longer there, whatever the disk says.
        if (!_clearPending) Merge(std::move(stored));
    }

    /// Takes the stored values of the keys that this run has not changed.
    void Merge(Values stored) {
        for (auto& [key, value] : stored) {
            if (!_pending.contains(key)) values.insert_or_assign(key, std::move(value));
        }
    }

    const fs::path _path;
    std::optional<PrefsDatabase> _database;
    std::set<std::string, std::less<>> _pending;
    bool _clearPending = false;
    bool _failing = false;
    /// The stored values have been read, at the start or on the first opening since.
    bool _read = false;
};

template <class T>
T Get(std::string_view key, const T& fallback) {
    const Values& values = All();
    const auto found = values.find(key);
    const T* held = found != values.end() ? std::get_if<T>(&found->second) : nullptr;
    return held != nullptr ? *held : fallback;
}

void Set(std::string_view key, Value value) {
    Global<Store>().Set(key, std::move(value));
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    Global<Store>().Delete(key);
}

void DeleteAll() {
    Global<Store>().DeleteAll();
}

const Values& All() {
    return Global<Store>().values;
}

void Save() {
    Global<Store>().Save();
}

}  // namespace engine::Prefs
