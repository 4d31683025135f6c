#include "engine/storage/PrefsDatabase.h"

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

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    _connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID"}) {
        Statement(*_connection, sql).Step();
    }
    Statement check(*_connection, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);
}

Prefs::Values PrefsDatabase::ReadAll() {
    Prefs::Values values;
    for (Statement rows(*_connection, "SELECT key, value FROM prefs"); rows.Step();) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    return values;
}

void PrefsDatabase::Put(std::string_view key, const Prefs::Value& value) {
    Statement put(*_connection, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
    put.Bind(key);
    std::visit([&](const auto& held) { put.Bind(held); }, value);
    put.Step();
}

void PrefsDatabase::Delete(std::string_view key) {
    Statement remove(*_connection, "DELETE FROM prefs WHERE key = ?");
    remove.Bind(key);
    remove.Step();
}

void PrefsDatabase::DeleteAll() {
    Statement(*_connection, "DELETE FROM prefs").Step();
}

void PrefsDatabase::Flush() {
    Statement(*_connection, "PRAGMA wal_checkpoint").Step();
}

}  // namespace engine
