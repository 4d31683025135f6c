#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include <sys/types.h>

#include "engine/storage/Prefs.h"

struct sqlite3;

namespace engine {

/// The SQLite file behind `Prefs`. Each write is a transaction of its own; every failure throws an `Error`.
class PrefsDatabase {
public:
    struct Error : std::runtime_error {
        Error(const char* message, bool damaged, bool readOnly = false)
            : std::runtime_error(message), isDamage(damaged), isReadOnly(readOnly) {}
        /// The content is at fault, rather than the disk, the permissions or another process.
        bool isDamage;
        /// The connection cannot write, whatever room the disk has: one opened later may.
        bool isReadOnly;
    };

    enum class Access {
        Write,  ///< creates the file if need be
        Read    ///< changes nothing, even where the disk cannot be written at all
    };

    /// Judges the file before anything is written to it, without changing a byte of it or of its log or journal: a
    /// damaged one, one that holds anything but the game's table as the game makes it, anything at its name that is
    /// not a file, or at its companions' names that is not a file of its own, and a log without a store, are left as
    /// they are and throw an `Error` that is damage. A file that can only be read throws too, for writing.
    PrefsDatabase(const std::filesystem::path& path, Access access);
    /// Leaves the log and its index where they are when another file has taken the store's name meanwhile.
    ~PrefsDatabase();
    PrefsDatabase(PrefsDatabase&&) noexcept = default;
    PrefsDatabase& operator=(PrefsDatabase&&) noexcept = default;

    Prefs::Values ReadAll();
    /// Each write first checks that the name still leads to the file that was opened for writing, and throws a
    /// read-only `Error` otherwise: a connection opened again finds what is there now.
    ///
    /// Makes each of the keys hold what `values` holds for it, or be absent where it holds nothing, after clearing
    /// everything when `clearFirst`. All of it or nothing.
    void Write(const Prefs::Values& values, const std::set<std::string, std::less<>>& keys, bool clearFirst);
    /// Moves the write-ahead log into the main file and waits for the disk.
    void Flush();

private:
    void Connect(const std::string& name, int flags);
    /// Opens the file to be read only, as it stands, and judges it.
    void OpenUnchanged(const std::filesystem::path& path, Access access);
    void Judge();
    [[nodiscard]] bool Named() const;
    void CheckNamed() const;

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    bool _hasTable = false;
    /// The device and number of the file opened for writing.
    std::optional<std::pair<dev_t, ino_t>> _identity;
};

}  // namespace engine
