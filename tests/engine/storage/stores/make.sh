#!/usr/bin/env bash
# Makes the strangers' stores that the preference tests must set aside untouched: tables that are not quite the
# game's, a store whose table is still in its log, and one with a journal that another program left hot.
set -euo pipefail
cd "$(dirname "$0")"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

table() {
    rm -f "$1"
    sqlite3 "$1" "PRAGMA page_size = 512" "$2" "INSERT INTO prefs VALUES ($3, 5)"
}
table integer-key.db "CREATE TABLE prefs (key INTEGER PRIMARY KEY, value)" 1
table no-key.db "CREATE TABLE prefs (key, value)" "'Coins'"
table rowid.db "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)" "'Coins'"
table strict.db "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER) STRICT, WITHOUT ROWID" "'Coins'"
table check.db "CREATE TABLE prefs (key TEXT PRIMARY KEY, value CHECK (typeof(value) != 'text')) WITHOUT ROWID" "'Coins'"

# Copied while the program that wrote them still has them open.
rm -f logged.db*
sqlite3 "$scratch/logged.db" "PRAGMA page_size = 512" "PRAGMA journal_mode = WAL" \
    "CREATE TABLE notes (text TEXT)" "INSERT INTO notes VALUES ('kept in the log alone')" \
    ".system cp $scratch/logged.db logged.db && cp $scratch/logged.db-wal logged.db-wal"
rm -f hot.db*
sqlite3 "$scratch/hot.db" "PRAGMA page_size = 512" "CREATE TABLE notes (text TEXT)" \
    "INSERT INTO notes SELECT 'before ' || value FROM generate_series(1, 120)"
sqlite3 "$scratch/hot.db" "PRAGMA cache_size = 1" "PRAGMA cache_spill = 1" "BEGIN" "UPDATE notes SET text = 'halfway there, row ' || rowid" \
    ".system cp $scratch/hot.db hot.db && cp $scratch/hot.db-journal hot.db-journal" "ROLLBACK"
