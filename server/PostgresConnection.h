#pragma once

#include <memory>
#include <string>

#include "server/SqlConnection.h"

struct pg_conn;

namespace zds {

class PostgresConnection : public SqlConnection {
public:
    // A libpq connection string or postgresql:// address; nothing when it cannot connect.
    static std::unique_ptr<PostgresConnection> Open(const std::string& url);
    ~PostgresConnection() override;

    std::optional<SqlRows> Query(const std::string& sql, const std::vector<SqlValue>& params) override;
    bool Script(const std::string& sql) override;
    bool Healthy() override;

private:
    explicit PostgresConnection(pg_conn* connection) : conn(connection) {}
    // A dropped connection is reopened before the next statement, never after one was sent,
    // so a post is not applied twice.
    bool Ready();

    pg_conn* conn;
};

}  // namespace zds
