#include "engine/storage/PrefsDatabase.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

/// How long to wait for another copy of the game to finish a write.
constexpr int kBusyMilliseconds = 250;

/// The game's one table, as SQLite keeps its definition. It is the only form that the game has ever made.
constexpr const char* kTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

void Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The game never leaves a journal, since its store keeps a log instead.
    if (result == SQLITE_READONLY_ROLLBACK)
        throw PrefsDatabase::Error("another program left a change in it unfinished", true);
    const int primary = result & 0xff;
    // The statements here are fixed, so a plain error means that the table is not ours.
    const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
    throw PrefsDatabase::Error(sqlite3_errstr(result), damaged, primary == SQLITE_READONLY);
}

/// The companions that SQLite keeps beside a store: its log, its rollback journal and the log's index.
constexpr const char* kCompanions[] = {"-wal", "-journal", "-shm"};

/// Where SQLite keeps the store and its companions: at the end of the links that lead from its name.
std::filesystem::path RealPath(const std::filesystem::path& path) {
    std::error_code absent;
    const std::filesystem::path real = std::filesystem::canonical(path, absent);
    return absent ? path : real;
}

/// Whether a store stands at the name, judged before SQLite is given anything there: it would wait on a pipe, write
/// through a link or a second name to a file elsewhere, make a store wherever a link to nothing leads, or remove a log
/// that stands beside an empty file even when it only reads. Throws damage for what cannot be opened as a store. A
/// link to a store elsewhere is the store, and its companions are judged beside it as well as beside the link.
bool Stands(const std::filesystem::path& path) {
    struct stat named {};
    struct stat store {};
    const bool linked = lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
    const bool present = stat(path.c_str(), &store) == 0;
    if (linked && !present) throw PrefsDatabase::Error("it links to nothing", true);
    if (present && !S_ISREG(store.st_mode)) throw PrefsDatabase::Error("it is not a file", true);
    if (present && store.st_nlink != 1) throw PrefsDatabase::Error("it has a second name", true);
    bool logged = false;
    for (const std::filesystem::path& place : {path, RealPath(path)}) {
        for (const std::string_view suffix : kCompanions) {
            struct stat companion {};
            if (lstat((place.string() + std::string(suffix)).c_str(), &companion) != 0) continue;
            if (!S_ISREG(companion.st_mode) || companion.st_nlink != 1) {
                throw PrefsDatabase::Error(
                    "what stands beside it as its log, journal or index is not a file of its own", true);
            }
            logged = logged || suffix != "-shm";
        }
    }
    // The game's store has its first page before it has a log.
    if (logged && (!present || store.st_size == 0)) {
        throw PrefsDatabase::Error("a log or journal stands beside it without the store's content", true);
    }
    return present;
}

/// A store that a newer SQLite has marked as one that only it may change is read, and never written.
void CheckWriter(const std::filesystem::path& path) {
    constexpr size_t kWriterByte = 18;
    constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return;
    std::array<char, kWriterByte + 1> header{};
    const bool whole = pread(descriptor, header.data(), header.size(), 0) == static_cast<ssize_t>(header.size());
    close(descriptor);
    if (whole && std::string_view(header.data(), kMagic.size()) == kMagic && header[kWriterByte] > 2) {
        throw PrefsDatabase::Error("a newer version of the game's store wrote it, and this one cannot change it", true);
    }
}

/// A run that could only read the store leaves its log and the log's index as unwritable as the store was, for SQLite
/// makes them with the store's permissions. Once the store can be written again, so can they. Each is changed through
/// a descriptor opened without following a link, so that only the file at that name is, and only one with no other.
void MendCompanions(const std::filesystem::path& path) {
    struct stat store {};
    if (stat(path.c_str(), &store) != 0 || access(path.c_str(), W_OK) != 0) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = RealPath(path).string() + suffix;
        const int descriptor = open(companion.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
            access(companion.c_str(), W_OK) != 0) {
            fchmod(descriptor, store.st_mode & 07777);
        }
        close(descriptor);
    }
}

/// The file that a name leads to, if any.
std::optional<std::pair<dev_t, ino_t>> IdentityOf(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    return std::pair(status.st_dev, status.st_ino);
}

class Statement {
public:
    Statement(sqlite3& connection, const char* sql) {
        Check(sqlite3_prepare_v2(&connection, sql, -1, &_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Each fills the next placeholder.
    void Bind(int value) { Check(sqlite3_bind_int(_statement, ++_bound, value)); }
    void Bind(float value) { Check(sqlite3_bind_double(_statement, ++_bound, value)); }
    void Bind(std::string_view text) {
        const char* characters = text.empty() ? "" : text.data();  // a null pointer would store NULL
        Check(sqlite3_bind_text64(_statement, ++_bound, characters, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    /// True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(_statement);
        Check(result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text != nullptr ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }
    Prefs::Value Value(int column) {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(_statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_statement, column));
            default: return Text(column);
        }
    }

private:
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

/// A file name as SQLite reads it in a URI.
std::string UriOf(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(path).string()) {
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", static_cast<unsigned char>(c))
                                                : std::string(1, c);
    }
    return uri;
}

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& path, Access access)
    : _path(path), _connection(nullptr, sqlite3_close) {
    const bool present = Stands(path);
    if (present && access == Access::Write) CheckWriter(path);
    if (access == Access::Write) MendCompanions(path);
    // Even for writing, a file is judged as it stands: a connection that may write would first merge a log, or roll
    // back a journal, that another program has left.
    if (present) OpenUnchanged(path, access);
    if (access == Access::Read) return;
    Connect(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite opens a file that cannot be written for reading alone, without a word.
    if (sqlite3_db_readonly(_connection.get(), "main") != 0) Check(SQLITE_READONLY);
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"}) {
        Statement(*_connection, sql).Step();
    }
    if (!_hasTable) Statement(*_connection, kTable).Step();
    _hasTable = true;
    _identity = IdentityOf(path);
}

PrefsDatabase::~PrefsDatabase() {
    // Closing the last connection removes the log and its index by their names, which lead elsewhere by now.
    if (_connection && _identity && !Named()) {
        int keep = 1;
        sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    }
}

bool PrefsDatabase::Named() const {
    return IdentityOf(_path) == _identity;
}

void PrefsDatabase::CheckNamed() const {
    if (!Named()) throw Error("another file has taken its name", false, true);
}

void PrefsDatabase::OpenUnchanged(const std::filesystem::path& path, Access access) {
    const auto exists = [&](const char* suffix) {
        std::error_code absent;
        return std::filesystem::exists(path.string() + suffix, absent);
    };
    // Without a log or a journal beside it, the file alone is the whole store, and nothing else need be opened.
    if (exists("-wal") || exists("-journal")) {
        try {
            Connect(path.string(), SQLITE_OPEN_READONLY);
            return Judge();
        } catch (const Error& error) {
            // Where not even the shared-memory file can be made, the main file alone is read.
            if (error.isDamage || access == Access::Write) throw;
        }
    }
    Connect(UriOf(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    Judge();
}

void PrefsDatabase::Connect(const std::string& name, int flags) {
    _connection.reset();
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    _connection.reset(opened);
    Check(result);
    sqlite3_extended_result_codes(opened, 1);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

void PrefsDatabase::Judge() {
    Statement check(*_connection, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);
    // Nothing but the game's one table, or nothing at all.
    std::vector<std::string> objects;
    for (Statement rows(*_connection, "SELECT sql FROM sqlite_master"); rows.Step();) objects.push_back(rows.Text(0));
    _hasTable = !objects.empty();
    if (_hasTable && objects != std::vector<std::string>{kTable}) {
        throw Error("it holds something other than the game's preferences", true);
    }
}

Prefs::Values PrefsDatabase::ReadAll() {
    Prefs::Values values;
    if (!_hasTable) return values;
    for (Statement rows(*_connection, "SELECT key, value FROM prefs"); rows.Step();) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    return values;
}

void PrefsDatabase::Write(const Prefs::Values& values, const std::set<std::string, std::less<>>& keys,
                          bool clearFirst) {
    CheckNamed();
    Statement(*_connection, "BEGIN IMMEDIATE").Step();
    try {
        if (clearFirst) Statement(*_connection, "DELETE FROM prefs").Step();
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            if (found == values.end()) {
                Statement remove(*_connection, "DELETE FROM prefs WHERE key = ?");
                remove.Bind(key);
                remove.Step();
                continue;
            }
            Statement put(*_connection, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
            put.Bind(key);
            std::visit([&](const auto& held) { put.Bind(held); }, found->second);
            put.Step();
        }
        Statement(*_connection, "COMMIT").Step();
    } catch (const Error&) {
        // A failed COMMIT may have rolled back by itself already.
        if (sqlite3_get_autocommit(_connection.get()) == 0)
            sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsDatabase::Flush() {
    CheckNamed();
    Statement(*_connection, "PRAGMA wal_checkpoint").Step();
}

}  // namespace engine
