#include "engine/storage/Prefs.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefsDatabase.h"

namespace engine::Prefs {
namespace {

namespace fs = std::filesystem;

/// Renames a database and its log to a name that no earlier casualty has, and returns that name.
fs::path SetAside(const fs::path& path) {
    const auto numbered = [&](int number) { return fmt::format("{}.damaged-{}", path.string(), number); };
    int number = 1;
    while (fs::exists(numbered(number))) ++number;
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, numbered(number) + suffix);
    }
    return numbered(number);
}

class Store final : public Object {
public:
    Store() {
        App& app = App::Current();
        try {
            fs::create_directories(app.dataDir);
            OpenOrReplace(app.dataDir / "prefs.db");
        } catch (const std::runtime_error& error) {
            Files::WarnNotSaving(error.what());
        }
        app.eventPause.Add(this, [](bool paused) {
            if (paused) Save();
        });
    }

    /// Carries a change over to the disk; false when it stays in memory only.
    template <class Change>
    bool Persist(Change change) {
        if (!_database) return false;
        try {
            change(*_database);
            return true;
        } catch (const PrefsDatabase::Error& error) {
            Files::WarnNotSaving(error.what());
            return false;
        }
    }

    Values values;
    /// No write has failed, so setting a value that is held already needs no write.
    bool inStep = true;

private:
    void OpenOrReplace(const fs::path& path) {
        try {
            Open(path);
        } catch (const PrefsDatabase::Error& error) {
            if (!error.isDamage) throw;
            const fs::path aside = SetAside(path);
            Log::Warning("The saved preferences are damaged ({}); they are now {}", error.what(), aside.string());
            Open(path);
        }
    }

    void Open(const fs::path& path) {
        PrefsDatabase database(path);
        values = database.ReadAll();
        _database = std::move(database);
    }

    std::optional<PrefsDatabase> _database;
};

template <class T>
T Get(std::string_view key, const T& fallback) {
    const Values& values = All();
    const auto found = values.find(key);
    const T* held = found != values.end() ? std::get_if<T>(&found->second) : nullptr;
    return held != nullptr ? *held : fallback;
}

void Set(std::string_view key, Value value) {
    Store& store = Global<Store>();
    const auto found = store.values.find(key);
    if (store.inStep && found != store.values.end() && found->second == value) return;
    store.inStep &= store.Persist([&](PrefsDatabase& database) { database.Put(key, value); });
    store.values[std::string(key)] = std::move(value);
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
    Global<Store>().Persist([&](PrefsDatabase& database) { database.Delete(key); });
    Global<Store>().values.erase(std::string(key));
}

void DeleteAll() {
    Global<Store>().Persist([](PrefsDatabase& database) { database.DeleteAll(); });
    Global<Store>().values.clear();
}

const Values& All() {
    return Global<Store>().values;
}

void Save() {
    Global<Store>().Persist([](PrefsDatabase& database) { database.Flush(); });
}

}  // namespace engine::Prefs
