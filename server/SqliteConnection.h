#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "server/SqlConnection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zds {

class SqliteConnection : public SqlConnection {
public:
    // WAL journal, waits for other writers instead of failing; nothing when the file cannot be opened.
    static std::unique_ptr<SqliteConnection> Open(const std::filesystem::path& file);
    ~SqliteConnection() override;

    std::optional<SqlRows> Query(const std::string& sql, const std::vector<SqlValue>& params) override;
    bool Script(const std::string& sql) override;
    bool Healthy() override;

private:
    explicit SqliteConnection(sqlite3* database) : db(database) {}
    sqlite3_stmt* Prepared(const std::string& sql);

    sqlite3* db;
    std::unordered_map<std::string, sqlite3_stmt*> statements;
};

}  // namespace zds
