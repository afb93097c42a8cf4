/*
 * Runs a background thread with its own database connection that checkpoints the log each second
 * until the destructor stops it.
 */
#include "server/SqliteCheckpointer.h"

#include <chrono>

#include "server/SqliteConnection.h"

namespace zds {

std::unique_ptr<SqliteCheckpointer> SqliteCheckpointer::Start(const std::filesystem::path& file) {
    auto c = SqliteConnection::Open(file);
    if (!c) return nullptr;
    return std::unique_ptr<SqliteCheckpointer>(new SqliteCheckpointer(std::move(c)));
}

// The thread is declared last in the class, so the members Loop uses exist before it starts.
SqliteCheckpointer::SqliteCheckpointer(std::unique_ptr<SqliteConnection> c)
    : connection(std::move(c)), thread([this] { Loop(); }) {
}

SqliteCheckpointer::~SqliteCheckpointer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    // The connection is used here again only after the thread has ended.
    thread.join();
    // A last full copy, so a stopped server leaves the data in the database file itself.
    connection->Script("PRAGMA wal_checkpoint(TRUNCATE)");
}

void SqliteCheckpointer::Loop() {
    std::unique_lock lock(mutex);
    // A passive checkpoint copies what it can without waiting for readers or writers.
    while (!wake.wait_for(lock, std::chrono::seconds(1), [&] { return stopping; }))
        connection->Script("PRAGMA wal_checkpoint(PASSIVE)");
}

}  // namespace zds
