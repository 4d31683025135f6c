#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/storage/Prefs.h"

struct sqlite3;

namespace engine {

/// The SQLite file behind `Prefs`. Each write is a transaction of its own; every failure throws an `Error`.
class PrefsDatabase {
public:
    struct Error : std::runtime_error {
        Error(const char* message, bool damaged) : std::runtime_error(message), isDamage(damaged) {}
        /// The content is at fault, rather than the disk, the permissions or another process.
        bool isDamage;
    };

    /// Creates the file if need be, and checks it.
    explicit PrefsDatabase(const std::filesystem::path& path);

    Prefs::Values ReadAll();
    void Put(std::string_view key, const Prefs::Value& value);
    void Delete(std::string_view key);
    void DeleteAll();
    /// Moves the write-ahead log into the main file and waits for the disk.
    void Flush();

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace engine
