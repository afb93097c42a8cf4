#pragma once
// Copies the SQLite write-ahead log back into the database file from a thread of its own, once
// a second, so no request waits behind a checkpoint's disk writes (the connections serving
// requests have automatic checkpoints turned off).

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace zds {

class SqliteConnection;

class SqliteCheckpointer {
public:
    // Nothing when the file cannot be opened (the requests' connections then keep checkpointing).
    static std::unique_ptr<SqliteCheckpointer> Start(const std::filesystem::path& file);
    ~SqliteCheckpointer();

private:
    explicit SqliteCheckpointer(std::unique_ptr<SqliteConnection> c);
    void Loop();

    std::unique_ptr<SqliteConnection> connection;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;
};

}  // namespace zds
