/*
 * Runs the score, mission, challenge and event operations against one database, each on a
 * connection leased from a shared pool and given back when the call ends. Open tells the database
 * kind from the address, fills the pool, ties the store to one of two constant dialects and, when
 * asked, migrates the schema under a lock before the store is handed out. Shared SQL is written
 * once with {NAME} placeholders and put into each database's words at start-up. Database failures
 * come back as false, an empty optional, -1 or Removed::failed, so an empty list still means that
 * the query worked.
 */
#include "server/Store.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include "server/PostgresConnection.h"
#include "server/ServerLog.h"
#include "server/SqliteCheckpointer.h"
#include "server/SqliteConnection.h"

namespace zds {

// The few places where SQLite and PostgreSQL need different words; every other statement is
// shared. `reached` orders equal scores by who got there first.
struct Store::Dialect {
    const char* kind;
    const char* beginWrite;  // a write that reads first must hold the write lock from the start
    const char* commitWrite;
    // Both spellings also open the transaction that Migrate ends with COMMIT or ROLLBACK; ending
    // it is what releases the lock.
    const char* lockMigrations;  // serialises processes that start together on one database
    // Version i + 1 is entry i; version 2 (empty here) seeds the shipped missions and challenges.
    std::vector<std::string> migrations;
    std::string upsert;
    // SQLite has one writer at a time: writers of this process queue on a mutex rather than
    // in SQLite's busy handler, which sleeps in steps of milliseconds.
    bool serialWrites;
};

namespace {

// The statements both databases run, with {NAME} where their words differ.
constexpr std::string_view kTables =
    R"({REACHED_SEQUENCE}CREATE TABLE records(tbl TEXT NOT NULL, id_user TEXT NOT NULL,
          name TEXT NOT NULL, avatar TEXT NOT NULL, country TEXT NOT NULL, best BIGINT NOT NULL,
          reached BIGINT NOT NULL, win BIGINT NOT NULL, lose BIGINT NOT NULL, fail BIGINT NOT NULL,
          PRIMARY KEY(tbl, id_user));
        CREATE INDEX records_world ON records(tbl, best DESC, reached);
        CREATE INDEX records_country ON records(tbl, country, best DESC, reached);
        {REACHED_INDEX}CREATE TABLE missions(id {SERIAL_KEY}, item INTEGER NOT NULL,
          quantity INTEGER NOT NULL, reward INTEGER NOT NULL, amount INTEGER NOT NULL);
        CREATE TABLE challenges(id {SERIAL_KEY}, word TEXT NOT NULL,
          reward INTEGER NOT NULL, low INTEGER NOT NULL, high INTEGER NOT NULL);)";
// Covers only rows with a win, lose or fail count. The multiplayer queries in List repeat this
// condition and this order; if they drift apart, the database may have to scan and sort instead of
// using the index.
constexpr std::string_view kRacedIndex =
    "CREATE INDEX records_raced ON records(tbl, win DESC, best DESC, reached) WHERE win + lose + fail > 0";
// The default leaves rows from before version 4 unverified; a NOT NULL column cannot be added to a
// filled table without one.
constexpr std::string_view kVerifiedColumn =
    "ALTER TABLE records ADD COLUMN verified INTEGER NOT NULL DEFAULT 0";
// The (day, name) key is the conflict target that lets CountEvents keep one counter per event and
// day.
constexpr std::string_view kEvents = R"(CREATE TABLE events(day TEXT NOT NULL, name TEXT NOT NULL,
          count BIGINT NOT NULL, PRIMARY KEY(day, name));)";
// win, lose and fail are amounts to add, while best never falls. With 100 stored at reached 5, a
// post of 100 keeps reached 5 and can only turn verified on; a post of 120 brings its own reached
// and its own verified flag, even when that is 0. The right-hand sides read the row as it was
// before the update, so setting best last or first makes no difference.
constexpr std::string_view kUpsert =
    R"(INSERT INTO records(tbl, id_user, name, avatar, country, best, reached, win, lose, fail, verified)
       VALUES($1, $2, $3, $4, $5, $6, {NEXT_REACHED}, $7, $8, $9, $10)
       ON CONFLICT(tbl, id_user) DO UPDATE SET name = excluded.name, avatar = excluded.avatar,
         country = excluded.country,
         reached = CASE WHEN excluded.best > records.best THEN excluded.reached ELSE records.reached END,
         verified = CASE WHEN excluded.best > records.best THEN excluded.verified
           WHEN excluded.best = records.best THEN {GREATEST}(records.verified, excluded.verified)
           ELSE records.verified END,
         best = {GREATEST}(records.best, excluded.best), win = records.win + excluded.win,
         lose = records.lose + excluded.lose, fail = records.fail + excluded.fail)";

// Where the two databases need different words: the name in the statements above, then
// SQLite's words and PostgreSQL's.
struct Word {
    std::string_view name, sqlite, postgres;
};
// For {NEXT_REACHED}, SQLite goes one past the highest stored value (41 gives 42, no rows give 1),
// so the read and the write must share one write lock. PostgreSQL's sequence needs no such lock;
// it skips numbers when a post does not raise the score, which is harmless because only their
// order counts.
constexpr Word kWords[] = {
    {"{REACHED_SEQUENCE}", "", "CREATE SEQUENCE records_reached;\n"},
    {"{REACHED_INDEX}", "CREATE INDEX records_reached ON records(reached);\n", ""},
    {"{SERIAL_KEY}", "INTEGER PRIMARY KEY AUTOINCREMENT", "BIGSERIAL PRIMARY KEY"},
    {"{NEXT_REACHED}", "(SELECT coalesce(max(reached), 0) + 1 FROM records)", "nextval('records_reached')"},
    {"{GREATEST}", "max", "GREATEST"},
};

// The statement in one database's words.
std::string In(bool postgres, std::string_view sql) {
    std::string out(sql);
    for (const Word& w : kWords) {
        const std::string_view word = postgres ? w.postgres : w.sqlite;
        // The search resumes behind the inserted words, so a replacement is never scanned again
        // for the name it replaced.
        for (size_t at = out.find(w.name); at != std::string::npos; at = out.find(w.name, at + word.size()))
            out.replace(at, w.name.size(), word);
    }
    return out;
}

Store::Dialect MakeDialect(bool postgres) {
    // The values follow the field order of Dialect. Migrations that bypass In contain no {NAME};
    // one that does must go through it, or the braces reach the database. A database records only
    // version numbers, so entries keep their positions and new ones go at the end.
    return {postgres ? "postgresql" : "sqlite",
            postgres ? "" : "BEGIN IMMEDIATE",
            postgres ? "" : "COMMIT",
            postgres ? "BEGIN; SELECT pg_advisory_xact_lock(8631)" : "BEGIN IMMEDIATE",
            {In(postgres, kTables), "", std::string(kRacedIndex), std::string(kVerifiedColumn),
             std::string(kEvents)},
            In(postgres, kUpsert),
            !postgres};
}

// Both are built during static initialisation and each Store keeps a reference to one, so no store
// may be opened from another file's static initialiser, where they might not be built yet.
const Store::Dialect kSqlite = MakeDialect(false);
const Store::Dialect kPostgres = MakeDialect(true);

int64_t Number(const std::string& text) {
    // stoll throws on text without a leading number and on values beyond 64 bits; both become 0
    // here, so a caller cannot tell them from a real 0.
    try {
        return std::stoll(text);
    } catch (...) {
        return 0;
    }
}

int Int(const std::string& text) {
    return static_cast<int>(Number(text));
}

}  // namespace

// A connection taken from the pool for one operation and given back at the end of it.
class Store::Lease {
public:
    // Waits while the whole pool is out, so an operation must not take a second lease while it
    // holds one: with a single connection it would wait for itself. Migrate and Seed are therefore
    // passed the connection, and AddMission leaves the leasing to Insert.
    explicit Lease(Store& s) : store(s), c(s.Acquire()) {}
    ~Lease() { store.Release(std::move(c)); }
    SqlConnection* operator->() { return c.get(); }
    SqlConnection& operator*() { return *c; }

private:
    Store& store;
    std::unique_ptr<SqlConnection> c;
};

bool Store::IsPostgresUrl(const std::string& url) {
    // Either key may stand anywhere in a key=value string. Text that matches none of the four
    // forms is taken as an SQLite file path.
    return url.starts_with("postgresql://") || url.starts_with("postgres://") ||
           url.find("host=") != std::string::npos || url.find("dbname=") != std::string::npos;
}

std::unique_ptr<Store> Store::Open(const std::string& url, int connections, bool migrate) {
    const bool postgres = IsPostgresUrl(url);
    if (!postgres) {
        std::error_code ec;
        const auto parent = std::filesystem::path(url).parent_path();
        // An error here is not reported; whether the file can be opened decides the outcome below.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    }
    std::vector<std::unique_ptr<SqlConnection>> pool;
    // At least one connection is opened even for 0 or less, since Acquire on an empty pool would
    // never return.
    for (int i = 0; i < std::max(1, connections); ++i) {
        std::unique_ptr<SqlConnection> c;
        if (postgres)
            c = PostgresConnection::Open(url);
        else
            c = SqliteConnection::Open(url);
        if (!c) return nullptr;
        // The setting belongs to a connection, not to the file, so each one in the pool has to
        // turn it off.
        if (!postgres && connections > 1) c->Script("PRAGMA wal_autocheckpoint=0");
        pool.push_back(std::move(c));
    }
    std::unique_ptr<Store> store(new Store(postgres ? kPostgres : kSqlite, std::move(pool)));
    if (migrate) {
        // The lease is declared after the store and ends before it, so a failed migration still
        // returns its connection to a living pool.
        Lease c(*store);
        if (!store->Migrate(*c)) return nullptr;
    }
    // A server's store (several connections) checkpoints in the background; a one-connection
    // store of an operator command keeps SQLite's own checkpoints.
    if (!postgres && connections > 1) store->checkpointer = SqliteCheckpointer::Start(url);
    return store;
}

Store::Store(const Dialect& language, std::vector<std::unique_ptr<SqlConnection>> pool)
    : dialect(language), idle(std::move(pool)) {
}

Store::~Store() {
    checkpointer.reset();
}

const char* Store::Kind() const {
    return dialect.kind;
}

int Store::LatestSchemaVersion() {
    // Either dialect would do: MakeDialect gives both the same number of entries, currently 5.
    return static_cast<int>(kSqlite.migrations.size());
}

std::unique_ptr<SqlConnection> Store::Acquire() {
    std::unique_lock lock(mutex);
    // The condition is checked again after each wake-up, as another thread may have taken the
    // connection first. There is no time limit.
    available.wait(lock, [&] { return !idle.empty(); });
    auto c = std::move(idle.back());
    idle.pop_back();
    return c;
}

void Store::Release(std::unique_ptr<SqlConnection> c) {
    {
        std::lock_guard lock(mutex);
        idle.push_back(std::move(c));
    }
    // One connection came back, so one waiter is enough; notifying after the lock is released
    // spares it from waking only to block on the mutex.
    available.notify_one();
}

bool Store::Migrate(SqlConnection& c) {
    // The lock comes before the version is read. Of two processes starting together, the second
    // waits here, then finds the first one's version and has nothing left to apply.
    if (!c.Script(dialect.lockMigrations)) return false;
    auto fail = [&] {
        c.Script("ROLLBACK");
        return false;
    };
    // Both databases can roll back table changes, so a failure at any step takes this table and
    // every version applied in this run with it.
    if (!c.Script("CREATE TABLE IF NOT EXISTS schema_migrations(version INTEGER PRIMARY KEY)")) return fail();
    auto rows = c.Query("SELECT coalesce(max(version), 0) FROM schema_migrations", {});
    if (!rows || rows->empty()) return fail();
    const int found = Int((*rows)[0][0]);
    // A newer server may have changed tables in ways this code does not know, so the store refuses
    // to open rather than write to them.
    if (found > LatestSchemaVersion()) {
        ServerLog::Line("STORE: schema version " + std::to_string(found) + " is newer than this server's " +
                        std::to_string(LatestSchemaVersion()));
        return fail();
    }
    // With 3 found, this runs entries 3 and 4 of the list, versions 4 and 5. An up-to-date
    // database skips the loop and just commits.
    for (int version = found + 1; version <= LatestSchemaVersion(); ++version) {
        // Version 1 makes the tables, version 2 fills in the shipped missions and challenges,
        // version 3 indexes the racers, version 4 marks records whose run the server has replayed.
        const bool ok =
            version == 2 ? Seed(c) : c.Script(dialect.migrations[static_cast<size_t>(version - 1)]);
        if (!ok || !c.Query("INSERT INTO schema_migrations(version) VALUES($1)", {int64_t(version)}))
            return fail();
    }
    return c.Script("COMMIT");
}

bool Store::Seed(SqlConnection& c) {
    // Runs once in a database's life, inside Migrate's transaction, which undoes a partial fill.
    // Missions removed later therefore stay removed, and changes to the shipped tables do not
    // reach databases already past version 2.
    for (const Mission& m : MissionTable::ShippedMissions())
        if (!c.Query("INSERT INTO missions(item, quantity, reward, amount) VALUES($1, $2, $3, $4)",
                     {int64_t(m.item), int64_t(m.count), int64_t(m.reward), int64_t(m.amount)}))
            return false;
    for (const Challenge& ch : MissionTable::ShippedChallenges())
        if (!c.Query("INSERT INTO challenges(word, reward, low, high) VALUES($1, $2, $3, $4)",
                     {ch.word, int64_t(ch.reward), int64_t(ch.low), int64_t(ch.high)}))
            return false;
    return true;
}

int Store::SchemaVersion() {
    Lease c(*this);
    auto exists = c->Query("SELECT 1 FROM schema_migrations LIMIT 1", {});
    // The query fails both when the table is missing and when the connection is down; Healthy
    // tells the two apart, giving 0 for a database never migrated.
    if (!exists) return c->Healthy() ? 0 : -1;
    auto rows = c->Query("SELECT coalesce(max(version), 0) FROM schema_migrations", {});
    return rows && !rows->empty() ? Int((*rows)[0][0]) : -1;
}

bool Store::Post(const ScorePost& p) {
    Lease c(*this);
    // Declared after the lease, so the mutex is let go only after COMMIT or ROLLBACK and just
    // before the connection returns to the pool.
    std::unique_lock writing(writeMutex, std::defer_lock);
    if (dialect.serialWrites) writing.lock();
    // An empty beginWrite means the upsert goes out as a lone statement, which commits by itself;
    // its own result is then the answer.
    if (*dialect.beginWrite && !c->Script(dialect.beginWrite)) return false;
    const bool ok = c->Query(dialect.upsert, {p.table, p.idUser, p.name, p.avatar, p.country, p.score, p.win,
                                              p.lose, p.fail, int64_t(p.verified ? 1 : 0)})
                        .has_value();
    if (!*dialect.commitWrite) return ok;
    if (!ok) {
        c->Script("ROLLBACK");
        return false;
    }
    // The post counts as stored only once the commit succeeds.
    return c->Script(dialect.commitWrite);
}

std::optional<std::vector<ScoreLine>> Store::List(ListKind kind, const std::string& table,
                                                  const std::string& country, int limit, bool verifiedOnly) {
    // [verified only][kind]
    static const std::string kQueries[2][3] = {
        {"SELECT name, avatar, best, verified FROM records WHERE tbl = $1 "
         "ORDER BY best DESC, reached ASC LIMIT $2",
         "SELECT name, avatar, best, verified FROM records WHERE tbl = $1 AND country = $3 "
         "ORDER BY best DESC, reached ASC LIMIT $2",
         "SELECT name, avatar, best, verified FROM records WHERE tbl = $1 AND win + lose + fail > 0 "
         "ORDER BY win DESC, best DESC, reached ASC LIMIT $2"},
        {"SELECT name, avatar, best, verified FROM records WHERE tbl = $1 AND verified = 1 "
         "ORDER BY best DESC, reached ASC LIMIT $2",
         "SELECT name, avatar, best, verified FROM records WHERE tbl = $1 AND verified = 1 AND country = $3 "
         "ORDER BY best DESC, reached ASC LIMIT $2",
         "SELECT name, avatar, best, verified FROM records WHERE tbl = $1 AND verified = 1 "
         "AND win + lose + fail > 0 ORDER BY win DESC, best DESC, reached ASC LIMIT $2"}};
    // The column index is the enum's value, so the queries must stay in the order world, country,
    // multiplayer.
    const std::string& query = kQueries[verifiedOnly ? 1 : 0][static_cast<int>(kind)];
    Lease c(*this);
    std::optional<SqlRows> rows;
    // Country is the last parameter, $3, so that the other kinds can leave it out; passing a value
    // the statement does not use would be a mismatch.
    if (kind == ListKind::country)
        rows = c->Query(query, {table, int64_t(limit), country});
    else
        rows = c->Query(query, {table, int64_t(limit)});
    if (!rows) return std::nullopt;
    std::vector<ScoreLine> lines;
    for (auto& r : *rows)
        lines.push_back({std::move(r[0]), std::move(r[1]), Number(r[2]), Number(r[3]) != 0});
    return lines;
}

std::optional<std::vector<Mission>> Store::Missions() {
    Lease c(*this);
    auto rows = c->Query("SELECT id, item, quantity, reward, amount FROM missions ORDER BY id", {});
    if (!rows) return std::nullopt;
    std::vector<Mission> out;
    // Values are matched by position, so the SELECT's column order must follow the fields of
    // Mission.
    for (const auto& r : *rows)
        out.push_back({Number(r[0]), Int(r[1]), Int(r[2]), Int(r[3]), Int(r[4])});
    return out;
}

std::optional<int64_t> Store::Insert(const std::string& sql, const std::vector<SqlValue>& params) {
    Lease c(*this);
    // The text is extended, so callers pass a single INSERT with no closing semicolon.
    auto rows = c->Query(sql + " RETURNING id", params);
    if (!rows || rows->empty()) return std::nullopt;
    return Number((*rows)[0][0]);
}

Store::Removed Store::RemoveRow(std::string_view table, int64_t id) {
    Lease c(*this);
    // A table name cannot be a bound parameter, so it is joined into the text; callers pass fixed
    // names only. RETURNING yields a row just when something was deleted, which separates notFound
    // from yes.
    auto rows = c->Query("DELETE FROM " + std::string(table) + " WHERE id = $1 RETURNING id", {id});
    if (!rows) return Removed::failed;
    return rows->empty() ? Removed::notFound : Removed::yes;
}

std::optional<int64_t> Store::AddMission(const Mission& m) {
    return Insert("INSERT INTO missions(item, quantity, reward, amount) VALUES($1, $2, $3, $4)",
                  {int64_t(m.item), int64_t(m.count), int64_t(m.reward), int64_t(m.amount)});
}

Store::Removed Store::RemoveMission(int64_t id) {
    return RemoveRow("missions", id);
}

std::optional<std::vector<Challenge>> Store::Challenges() {
    Lease c(*this);
    auto rows = c->Query("SELECT id, word, reward, low, high FROM challenges ORDER BY id", {});
    if (!rows) return std::nullopt;
    std::vector<Challenge> out;
    for (const auto& r : *rows)
        out.push_back({Number(r[0]), r[1], Int(r[2]), Int(r[3]), Int(r[4])});
    return out;
}

std::optional<int64_t> Store::AddChallenge(const Challenge& ch) {
    return Insert("INSERT INTO challenges(word, reward, low, high) VALUES($1, $2, $3, $4)",
                  {ch.word, int64_t(ch.reward), int64_t(ch.low), int64_t(ch.high)});
}

Store::Removed Store::RemoveChallenge(int64_t id) {
    return RemoveRow("challenges", id);
}

bool Store::CountEvents(const std::vector<EventRecord>& events) {
    // An empty batch succeeds without waiting for a connection.
    if (events.empty()) return true;
    Lease c(*this);
    // Several statements must stand or fall together, so a dialect with an empty beginWrite still
    // gets a plain BEGIN here.
    if (!c->Script(*dialect.beginWrite ? dialect.beginWrite : "BEGIN")) return false;
    // An event that occurs twice in the batch is inserted with 1, then raised to 2 by the conflict
    // branch.
    for (const EventRecord& e : events)
        if (!c->Query("INSERT INTO events(day, name, count) VALUES($1, $2, 1) "
                      "ON CONFLICT(day, name) DO UPDATE SET count = events.count + 1",
                      {e.day, e.name})) {
            c->Script("ROLLBACK");
            return false;
        }
    return c->Script("COMMIT");
}

std::optional<std::vector<EventCount>> Store::EventCounts() {
    Lease c(*this);
    auto rows = c->Query("SELECT day, name, count FROM events ORDER BY day, name", {});
    if (!rows) return std::nullopt;
    std::vector<EventCount> out;
    for (auto& r : *rows)
        out.push_back({std::move(r[0]), std::move(r[1]), Number(r[2])});
    return out;
}

}  // namespace zds
