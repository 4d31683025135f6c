#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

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

    enum class Access {
        Write,  ///< creates the file if need be
        Read    ///< changes nothing, even where the disk cannot be written at all
    };

    /// Checks the file before anything is written to it: a damaged one, or one that holds anything but the game's
    /// table, is left as it is and throws an `Error` that is damage.
    PrefsDatabase(const std::filesystem::path& path, Access access);

    Prefs::Values ReadAll();
    /// Makes each of the keys hold what `values` holds for it, or be absent where it holds nothing, after clearing
    /// everything when `clearFirst`. All of it or nothing.
    void Write(const Prefs::Values& values, const std::set<std::string, std::less<>>& keys, bool clearFirst);
    /// Moves the write-ahead log into the main file and waits for the disk.
    void Flush();

private:
    void Open(const std::string& name, int flags);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    bool _hasTable = false;
};

}  // namespace engine
