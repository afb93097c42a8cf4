#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

namespace {

// These numbers are stored in the type column, so existing files depend on them: renumbering would
// make old rows read as another type or be skipped.
enum StoredType { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kTable = "preferences";

// Finalizes a statement on every path out of a function.
struct Statement {
    sqlite3_stmt* s = nullptr;
    // A failed prepare leaves s null, which operator bool reports; finalizing null does nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return s != nullptr; }
};

// broken: the file is not a readable store of ours (set it aside); passing: an error that
// can go away (keep the file, read what can be read); unusable: no database can be made.
enum class OpenOutcome { ok, broken, passing, unusable };

// How a file is opened: for writing, then (on an error that can pass) for reading only, and
// last as an immutable file, which reads a folder where no side file can be made.
enum class OpenMode { readWrite, readOnly, immutable };

// The connection can be non-null even after a failed open, and nothing here closes it: the
// receiver must close it or hand it on.
struct Attempt {
    OpenOutcome outcome = OpenOutcome::ok;
    sqlite3* db = nullptr;
    CachedPreferenceStore::Values values;
    std::string why;
    int skipped = 0;
};

std::string ErrorText(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// Errors of the moment rather than of the file: a full disk, an I/O error, another process
// holding a lock, a file or folder that cannot be written, memory.
bool Passing(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_NOMEM:
        case SQLITE_PERM:
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

int LastError(sqlite3* db) {
    return db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PragmaText(sqlite3* db, const char* sql, std::string& out) {
    Statement st(db, sql);
    if (!st) return false;
    int rc = sqlite3_step(st.s);
    if (rc == SQLITE_ROW) {
        auto* t = sqlite3_column_text(st.s, 0);
        out = t ? reinterpret_cast<const char*>(t) : "";
        return true;
    }
    return rc == SQLITE_DONE;
}

// SQLite keeps this text in sqlite_master and CheckSchema compares it whole, so changing even a
// space here would make existing stores fail that check.
constexpr const char* kCreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

enum class Schema { ours, none, readable, foreign, error };

// The log moves into the database once it holds 16 pages (64 KiB, a few saves) rather than
// the usual 4 MiB, and is truncated when it starts afresh: on a nearly full disk it cannot
// grow over the room a save needs.
constexpr const char* kSmallLog = "PRAGMA wal_autocheckpoint = 16; PRAGMA journal_size_limit = 0";

// This store's own file holds its one table (and the table's key index) and nothing else: no
// other tables, views or triggers that could change what a write does. An empty file is new.
// A table of our name whose text differs but whose rows still read is "readable": not ours
// to write in, but its values carry over.
Schema CheckSchema(sqlite3* db, std::string& why) {
    Statement all(db, "SELECT type, name, sql FROM sqlite_master");
    if (!all) return why = ErrorText(db), Schema::error;
    bool haveTable = false, otherTable = false;
    int rc;
    while ((rc = sqlite3_step(all.s)) == SQLITE_ROW) {
        auto text = [&](int col) {
            auto* t = reinterpret_cast<const char*>(sqlite3_column_text(all.s, col));
            return std::string(t ? t : "");
        };
        std::string type = text(0), name = text(1), sql = text(2);
        if (type == "table" && name == kTable) {
            (sql == kCreateTable ? haveTable : otherTable) = true;
            if (sql != kCreateTable) why = "its table is not this game's";
            continue;
        }
        if (type == "index" && name == "sqlite_autoindex_preferences_1" &&
            sqlite3_column_type(all.s, 2) == SQLITE_NULL)
            continue;
        why = "it is not this game's store (it holds the " + type + " " + name + ")";
        return Schema::foreign;
    }
    if (rc != SQLITE_DONE) return why = ErrorText(db), Schema::error;
    if (otherTable) {
        Statement probe(db, "SELECT key, type, value FROM preferences");
        return probe ? Schema::readable : Schema::foreign;
    }
    return haveTable ? Schema::ours : Schema::none;
}

// One stored row as a value; false for a row of a form this store never writes.
bool ReadValue(sqlite3_stmt* s, CachedPreferenceStore::Value& out) {
    int type = sqlite3_column_int(s, 1);
    int column = sqlite3_column_type(s, 2);
    switch (type) {
        case kInt: {
            if (column != SQLITE_INTEGER) return false;
            sqlite3_int64 v = sqlite3_column_int64(s, 2);
            // The column can hold 64 bits: 3000000000 is refused here instead of turning into a
            // negative int.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
            out = static_cast<int>(v);
            return true;
        }
        case kFloat:
            // SQLite keeps a NaN as NULL.
            if (column == SQLITE_NULL) {
                out = std::numeric_limits<float>::quiet_NaN();
                return true;
            }
            if (column != SQLITE_FLOAT && column != SQLITE_INTEGER) return false;
            out = static_cast<float>(sqlite3_column_double(s, 2));
            return true;
        case kString: {
            if (column != SQLITE_TEXT && column != SQLITE_BLOB) return false;
            const void* p = column == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(s, 2))
                                                  : sqlite3_column_blob(s, 2);
            int n = sqlite3_column_bytes(s, 2);
            // The byte count, not a terminator, sets the length, so a string with a zero byte
            // inside comes back whole. A zero-length blob gives a null pointer, for which the
            // empty literal stands in.
            out = std::string(static_cast<const char*>(p ? p : ""), static_cast<size_t>(n));
            return true;
        }
        default:
            return false;
    }
}

// Every row of the table into the attempt's values; false when the table cannot be read to
// its end (the rows read so far stay).
bool ReadRows(sqlite3* db, Attempt& a) {
    Statement rows(db, "SELECT key, type, value FROM preferences");
    if (!rows) return false;
    int rc;
    while ((rc = sqlite3_step(rows.s)) == SQLITE_ROW) {
        CachedPreferenceStore::Value v;
        bool keyOk = sqlite3_column_type(rows.s, 0) == SQLITE_TEXT;
        auto* k = keyOk ? reinterpret_cast<const char*>(sqlite3_column_text(rows.s, 0)) : nullptr;
        int kn = sqlite3_column_bytes(rows.s, 0);
        if (!k || !ReadValue(rows.s, v)) {
            ++a.skipped;
            continue;
        }
        a.values.insert_or_assign(std::string(k, static_cast<size_t>(kn)), std::move(v));
    }
    return rc == SQLITE_DONE;
}

// The outcome of a failed step: damage, or an error that can pass.
Attempt& Failed(Attempt& a, std::string why = {}) {
    int code = LastError(a.db);
    a.outcome = Passing(code) ? OpenOutcome::passing : OpenOutcome::broken;
    a.why = why.empty() ? ErrorText(a.db) : std::move(why);
    return a;
}

bool HasContent(const std::filesystem::path& p) {
    std::error_code ec;
    auto size = std::filesystem::file_size(p, ec);
    return !ec && size > 0;
}

sqlite3* OpenHandle(const std::filesystem::path& file, OpenMode mode, int& rc) {
    sqlite3* db = nullptr;
    if (mode == OpenMode::immutable) {
        char* uri = sqlite3_mprintf("file:%s?immutable=1", file.c_str());
        rc = sqlite3_open_v2(uri, &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_free(uri);
        return db;
    }
    int flags =
        mode == OpenMode::readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    return db;
}

// A file with bytes that do not begin as a database: SQLite takes a file shorter than its
// header for an empty database and would write over it.
bool NotADatabase(const std::filesystem::path& file) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    std::ifstream in(file, std::ios::binary);
    char head[sizeof kHeader] = {};
    in.read(head, sizeof head);
    const auto got = in.gcount();
    return got > 0 &&
           (got < static_cast<std::streamsize>(sizeof head) || std::memcmp(head, kHeader, sizeof head) != 0);
}

Attempt TryOpen(const std::filesystem::path& file, OpenMode mode = OpenMode::readWrite) {
    Attempt a;
    if (NotADatabase(file)) {
        a.outcome = OpenOutcome::broken;
        a.why = "it is not a database";
        return a;
    }
    int rc = SQLITE_OK;
    a.db = OpenHandle(file, mode, rc);
    if (rc != SQLITE_OK) {
        a.why = ErrorText(a.db);
        std::error_code ec;
        // No file there that could be a store (none can be made, or a folder stands in its
        // place): nothing to keep and nowhere to save.
        if (!std::filesystem::is_regular_file(file, ec))
            a.outcome = OpenOutcome::unusable;
        else
            a.outcome = Passing(rc) ? OpenOutcome::passing : OpenOutcome::broken;
        return a;
    }
    sqlite3_busy_timeout(a.db, 2000);
    std::string answer;
    // Nothing is written before the file is known to be ours: a foreign or damaged file is
    // kept aside byte for byte. The first read fails on a file that is no database at all.
    if (!PragmaText(a.db, "PRAGMA integrity_check(1)", answer)) return std::move(Failed(a));
    std::string why;
    Schema schema = CheckSchema(a.db, why);
    if (schema == Schema::error) return std::move(Failed(a, why));
    if (schema == Schema::foreign) {
        a.outcome = OpenOutcome::broken;
        a.why = why;
        return a;
    }
    if (answer != "ok" || schema == Schema::readable) {
        // Damaged inside (a write would fail) or laid out otherwise: what can still be read
        // moves to the new file.
        if (schema != Schema::none) ReadRows(a.db, a);
        a.outcome = OpenOutcome::broken;
        a.why = answer != "ok" ? "damaged: " + answer : why;
        return a;
    }
    if (mode == OpenMode::readWrite) {
        // Write-ahead log with a sync on every commit: a commit is whole on disk or absent.
        if (!PragmaText(a.db, "PRAGMA journal_mode = WAL", answer) ||
            !Exec(a.db, "PRAGMA synchronous = FULL") || !Exec(a.db, kSmallLog) ||
            (schema == Schema::none && !Exec(a.db, kCreateTable))) {
            Failed(a);
            if (a.outcome == OpenOutcome::broken) a.outcome = OpenOutcome::unusable;
            return a;
        }
    }
    // A database with no table yet (made by a start that ran out of room) holds no values.
    if (schema == Schema::ours && !ReadRows(a.db, a)) return std::move(Failed(a));
    return a;
}

void Close(sqlite3*& db) {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const std::string& suffix) {
    std::filesystem::path r = p;
    r += suffix;
    return r;
}

// Moves the damaged file (with its journal files) to the first free "<file>.broken-<n>".
std::filesystem::path SetAside(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        auto target = WithSuffix(file, ".broken-" + std::to_string(n));
        // A leftover -wal beside an otherwise free name rules that name out too, since the log
        // moved below would take its place.
        if (std::filesystem::exists(target, ec) || std::filesystem::exists(WithSuffix(target, "-wal"), ec))
            continue;
        std::filesystem::rename(file, target, ec);
        if (ec) {
            why = ec.message();
            return {};
        }
        // SQLite finds these files by the main file's name, so they must be renamed to match. The
        // log may hold commits that are not yet in the main file, and one left behind would lie
        // beside the new database.
        for (const char* side : {"-wal", "-journal"}) {
            auto from = WithSuffix(file, side);
            if (std::filesystem::exists(from, ec))
                std::filesystem::rename(from, WithSuffix(target, side), ec);
        }
        std::filesystem::remove(WithSuffix(file, "-shm"), ec);
        return target;
    }
    why = "no free name to keep it under";
    return {};
}

bool Bind(sqlite3_stmt* s, std::string_view key) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes; the explicit size is needed because a
    // string_view need not end in a zero.
    return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool BindValue(sqlite3_stmt* s, const CachedPreferenceStore::Value& v) {
    if (auto* i = std::get_if<int>(&v))
        return sqlite3_bind_int(s, 2, kInt) == SQLITE_OK && sqlite3_bind_int(s, 3, *i) == SQLITE_OK;
    if (auto* f = std::get_if<float>(&v))
        return sqlite3_bind_int(s, 2, kFloat) == SQLITE_OK && sqlite3_bind_double(s, 3, *f) == SQLITE_OK;
    const auto& str = std::get<std::string>(v);
    return sqlite3_bind_int(s, 2, kString) == SQLITE_OK &&
           sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool RunBound(sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    // Reset readies the statement for the next key. Its own result can be ignored because it only
    // repeats an error the step already gave.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, sqlite3* db)
    : file_(std::move(file)), db_(db) {
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close(db_);
}

namespace {

// After an error that can pass: the file read without writing, or as an immutable file where
// no side file can be made (only when no write-ahead log holds newer commits).
Attempt TryReading(const std::filesystem::path& file) {
    Attempt a = TryOpen(file, OpenMode::readOnly);
    if (a.outcome != OpenOutcome::passing || HasContent(WithSuffix(file, "-wal"))) return a;
    Close(a.db);
    Attempt b = TryOpen(file, OpenMode::immutable);
    if (b.outcome == OpenOutcome::ok) return b;
    Close(b.db);
    return a;
}

void CarryOver(SqlitePreferenceStore& store, const CachedPreferenceStore::Values& carried) {
    for (const auto& [key, value] : carried)
        std::visit(
            [&, k = std::string_view(key)](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>)
                    store.SetInt(k, v);
                else if constexpr (std::is_same_v<T, float>)
                    store.SetFloat(k, v);
                else
                    store.SetString(k, v);
            },
            value);
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // A new database's first commits may sit in its log while the file itself is still empty.
    const bool hadValues = HasContent(file) || HasContent(WithSuffix(file, "-wal"));
    Attempt a = TryOpen(file);
    std::filesystem::path aside;
    CachedPreferenceStore::Values carried;
    Access access = Access::writable;
    if (!hadValues && (a.outcome == OpenOutcome::passing || a.outcome == OpenOutcome::broken)) {
        // A new store that cannot be made now (a full disk): there is nothing to keep, so
        // what this start made goes, and every save tries to make it again.
        Log::Error("SAVE: cannot make a store at " + file.string() + " right now (" + a.why +
                   "); trying again at each save");
        Close(a.db);
        for (const char* side : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(WithSuffix(file, side), ec);
        std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, nullptr));
        store->access_ = Access::readOnly;
        return store;
    }
    if (a.outcome == OpenOutcome::passing) {
        Close(a.db);
        const std::string why = a.why;
        a = TryReading(file);
        if (a.outcome == OpenOutcome::ok) {
            access = Access::readOnly;
            Log::Error("SAVE: " + file.string() + " cannot be written right now (" + why +
                       "); playing on with its values and trying again at each save");
        } else if (a.outcome == OpenOutcome::passing) {
            access = Access::unread;
            Close(a.db);
            a = Attempt{};
            Log::Error("SAVE: " + file.string() + " cannot be read right now (" + why +
                       "); it is left as it is and nothing is saved this session");
        }
    }
    if (a.outcome == OpenOutcome::broken) {
        Close(a.db);
        std::string why;
        aside = SetAside(file, why);
        if (aside.empty()) {
            Log::Error("SAVE: " + file.string() + " cannot be read as a store (" + a.why +
                       ") and cannot be moved aside (" + why + "); not saving this session");
            return nullptr;
        }
        carried = std::move(a.values);
        Log::Error("SAVE: " + file.string() + " cannot be read as a store (" + a.why + "); kept it as " +
                   aside.string() +
                   (carried.empty() ? " and started with empty progress"
                                    : " and carried over the " + std::to_string(carried.size()) +
                                          " values that could still be read"));
        a = TryOpen(file);
        access = Access::writable;
    }
    if (a.outcome != OpenOutcome::ok) {
        Log::Error("SAVE: cannot open a store at " + file.string() + ": " + a.why);
        Close(a.db);
        return nullptr;
    }
    if (a.skipped > 0)
        Log::Warning("SAVE: " + file.string() + ": ignored " + std::to_string(a.skipped) +
                     " stored values of a form this game does not write");
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, a.db));
    store->setAside_ = aside;
    store->access_ = access;
    store->Load(std::move(a.values));
    if (!carried.empty()) {
        CarryOver(*store, carried);
        store->Save();
    }
    return store;
}

std::filesystem::path SqlitePreferenceStore::SetFileAside(const std::filesystem::path& file,
                                                          std::string& why) {
    return SetAside(file, why);
}

bool SqlitePreferenceStore::SavesFailing() const {
    return access_ != Access::writable || CachedPreferenceStore::SavesFailing();
}

// A file that could be read but not written is opened for writing again, now that it may work.
bool SqlitePreferenceStore::ReopenForWriting() {
    Attempt a = TryOpen(file_);
    if (a.outcome != OpenOutcome::ok) {
        Close(a.db);
        return false;
    }
    Close(db_);
    db_ = a.db;
    access_ = Access::writable;
    return true;
}

bool SqlitePreferenceStore::Fail(const char* what) {
    // One line when saving stops working, not one per save while it stays so.
    if (!failing_)
        Log::Error(std::string("SAVE: could not ") + what + " " + file_.string() + ": " +
                   (access_ == Access::writable ? writeWhy_ : std::string("it cannot be written right now")) +
                   "; the changes are kept and saved once it works again");
    failing_ = true;
    return false;
}

// One transaction with every change; the step that failed (rolled back) or nullptr.
const char* SqlitePreferenceStore::Write(const Changes& changes) {
    auto failed = [&](const char* what) {
        writeError_ = LastError(db_);
        writeWhy_ = ErrorText(db_);
        Exec(db_, "ROLLBACK");
        return what;
    };
    if (!Exec(db_, "BEGIN IMMEDIATE")) return failed("start writing");
    if (changes.clearAll && !Exec(db_, "DELETE FROM preferences")) return failed("clear");
    Statement put(db_, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
    Statement del(db_, "DELETE FROM preferences WHERE key = ?1");
    if (!put || !del) return failed("prepare writing");
    for (const auto& key : changes.dirty) {
        auto live = changes.values.find(key);
        bool ok = live == changes.values.end()
                      ? Bind(del.s, key) && RunBound(del.s)
                      : Bind(put.s, key) && BindValue(put.s, live->second) && RunBound(put.s);
        if (!ok) return failed("write to");
    }
    if (!Exec(db_, "COMMIT")) return failed("commit to");
    return nullptr;
}

bool SqlitePreferenceStore::Commit(const Changes& changes) {
    // Values that could not be read are never replaced by what the game assumed instead.
    if (access_ == Access::unread) return false;
    if (access_ == Access::readOnly && !ReopenForWriting()) return Fail("write to");
    const char* failed = Write(changes);
    if (failed && (writeError_ & 0xff) == SQLITE_FULL) {
        // On a nearly full disk the write-ahead log may hold the room the commit needs: move
        // its pages into the database, give its space back, and try once more.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        failed = Write(changes);
    }
    if (failed) return Fail(failed);
    if (failing_) Log::Info("SAVE: " + file_.string() + " is saved again");
    failing_ = false;
    return true;
}

}  // namespace eng
