#include "engine/storage/PrefsDatabase.h"

#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

/// How long to wait for another copy of the game to finish a write.
constexpr int kBusyMilliseconds = 250;

void Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The statements here are fixed, so a plain error means that the table is not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw PrefsDatabase::Error(sqlite3_errstr(result), damaged);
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

PrefsDatabase::PrefsDatabase(const std::filesystem::path& path, Access access) : _connection(nullptr, sqlite3_close) {
    if (access == Access::Write) {
        Open(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID"}) {
            Statement(*_connection, sql).Step();
        }
        _hasTable = true;
        return;
    }
    try {
        Open(path.string(), SQLITE_OPEN_READONLY);
    } catch (const Error& error) {
        // Where not even the shared-memory file can be made, the main file alone is read.
        if (error.isDamage) throw;
        Open(UriOf(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
}

void PrefsDatabase::Open(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    _connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);

    Statement check(*_connection, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);
    // Nothing but the game's one table, or nothing at all.
    std::vector<std::string> objects;
    for (Statement rows(*_connection, "SELECT type || ' ' || name FROM sqlite_master"); rows.Step();) {
        objects.push_back(rows.Text(0));
    }
    std::vector<std::string> columns;
    for (Statement rows(*_connection, "SELECT name FROM pragma_table_info('prefs')"); rows.Step();) {
        columns.push_back(rows.Text(0));
    }
    _hasTable = !objects.empty();
    const bool ours =
        objects == std::vector<std::string>{"table prefs"} && columns == std::vector<std::string>{"key", "value"};
    if (_hasTable && !ours) throw Error("it holds something other than the game's preferences", true);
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
    Statement(*_connection, "PRAGMA wal_checkpoint").Step();
}

}  // namespace engine
