#pragma once
// The server's data: player records per score table, the missions and the challenges. One
// class over either database (SQLite file or PostgreSQL), the same schema and numbered
// migrations; a small pool of connections is shared by the server's threads. Nothing is kept
// in the process that another process on the same database would need to see.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/EventBatch.h"
#include "server/MissionTable.h"
#include "server/SqlConnection.h"

namespace zds {

class SqliteCheckpointer;

struct ScorePost {
    std::string table, idUser, name, avatar, country;
    int64_t score = 0, win = 0, lose = 0, fail = 0;
    bool verified = false;  // the server replayed the run and it scored this
};

struct ScoreLine {
    std::string name, avatar;
    int64_t score = 0;
    bool verified = false;
};

struct EventCount {
    std::string day, name;
    int64_t count = 0;
};

enum class ListKind { world, country, multiplayer };

class Store {
public:
    struct Dialect;
    enum class Removed { yes, notFound, failed };

    // "postgresql://..." / "postgres://..." (or a libpq key=value string with host=), else an
    // SQLite file path. `migrate` brings the schema up to date; without it the store opens as it is.
    static std::unique_ptr<Store> Open(const std::string& url, int connections, bool migrate = true);
    static bool IsPostgresUrl(const std::string& url);
    ~Store();

    bool Post(const ScorePost& post);
    std::optional<std::vector<ScoreLine>> List(ListKind kind, const std::string& table,
                                               const std::string& country, int limit,
                                               bool verifiedOnly = false);

    std::optional<std::vector<Mission>> Missions();
    std::optional<int64_t> AddMission(const Mission& m);
    Removed RemoveMission(int64_t id);
    std::optional<std::vector<Challenge>> Challenges();
    std::optional<int64_t> AddChallenge(const Challenge& c);
    Removed RemoveChallenge(int64_t id);

    // Adds one to each event's count for its day, all of the batch or none of it.
    bool CountEvents(const std::vector<EventRecord>& events);
    std::optional<std::vector<EventCount>> EventCounts();

    // The schema version found, or -1 when the store does not answer.
    int SchemaVersion();
    static int LatestSchemaVersion();
    const char* Kind() const;

private:
    class Lease;
    Store(const Dialect& dialect, std::vector<std::unique_ptr<SqlConnection>> pool);
    bool Migrate(SqlConnection& c);
    bool Seed(SqlConnection& c);
    // The missions' and challenges' statements: an insert that returns the new id, a delete by
    // id from one of those tables.
    std::optional<int64_t> Insert(const std::string& sql, const std::vector<SqlValue>& params);
    Removed RemoveRow(std::string_view table, int64_t id);
    std::unique_ptr<SqlConnection> Acquire();
    void Release(std::unique_ptr<SqlConnection> c);

    const Dialect& dialect;
    std::mutex mutex;
    std::mutex writeMutex;
    std::condition_variable available;
    std::vector<std::unique_ptr<SqlConnection>> idle;
    std::unique_ptr<SqliteCheckpointer> checkpointer;  // SQLite only; stopped before the pool closes
};

}  // namespace zds
