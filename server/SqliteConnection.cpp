/*
 * Runs the store's statements on an SQLite file. Open sets up the connection with its journal and
 * waiting rules, and Query runs statements from a cache of prepared ones keyed by their SQL text.
 * Errors are logged and returned as an empty optional or false. The connection has no lock of its
 * own, so two threads must not use it at once.
 */
#include "server/SqliteConnection.h"

#include <sqlite3.h>

#include "server/ServerLog.h"

namespace zds {

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // A failed open may still leave a handle, which holds the error text and has to be closed.
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        ServerLog::Line(std::string("STORE: cannot open ") + file.string() + ": " +
                        (db ? sqlite3_errmsg(db) : "out of memory"));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 10000);
    std::unique_ptr<SqliteConnection> c(new SqliteConnection(db));
    if (!c->Script("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;"))
        return nullptr;
    return c;
}

SqliteConnection::~SqliteConnection() {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    for (auto& [sql, stmt] : statements)
        sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// The cache owns the statements, so callers must not finalize them. A text that fails to prepare
// is not cached and is tried again next time.
sqlite3_stmt* SqliteConnection::Prepared(const std::string& sql) {
    if (auto it = statements.find(sql); it != statements.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        ServerLog::Line(std::string("STORE: ") + sqlite3_errmsg(db));
        return nullptr;
    }
    statements.emplace(sql, stmt);
    return stmt;
}

std::optional<SqlRows> SqliteConnection::Query(const std::string& sql, const std::vector<SqlValue>& params) {
    sqlite3_stmt* stmt = Prepared(sql);
    if (!stmt) return std::nullopt;
    // A cached statement keeps its bindings after a reset, so old values are cleared; a parameter
    // not bound below is then NULL.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (size_t i = 0; i < params.size(); ++i) {
        std::string name = "$";
        name += std::to_string(i + 1);
        // SQLite treats "$1" as a name, not a position, so the index is looked up: if a statement
        // mentions $2 first, $2 has index 1.
        const int index = sqlite3_bind_parameter_index(stmt, name.c_str());
        if (index == 0) continue;  // a statement may leave a parameter out
        if (const auto* n = std::get_if<int64_t>(&params[i])) {
            sqlite3_bind_int64(stmt, index, *n);
        } else {
            const auto& s = std::get<std::string>(params[i]);
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
            sqlite3_bind_text(stmt, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
    }
    SqlRows rows;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            ServerLog::Line(std::string("STORE: ") + sqlite3_errmsg(db));
            // Leaves the cached statement ready for its next use.
            sqlite3_reset(stmt);
            return std::nullopt;
        }
        SqlRow row;
        const int n = sqlite3_column_count(stmt);
        for (int c = 0; c < n; ++c) {
            // The text is fetched before its length, as the conversion to text can change the byte
            // count. NULL becomes an empty string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            row.emplace_back(text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c)))
                                  : "");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_reset(stmt);
    return rows;
}

// Statements run in order up to the first failure; earlier ones stay applied unless the script
// opened a transaction.
bool SqliteConnection::Script(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        ServerLog::Line(std::string("STORE: ") + (error ? error : "failed"));
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool SqliteConnection::Healthy() {
    return Query("SELECT 1", {}).has_value();
}

}  // namespace zds
