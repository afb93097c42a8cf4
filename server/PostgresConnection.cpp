/*
 * Runs the store's statements on a PostgreSQL server through libpq. Open connects and hands back
 * an owner of the connection, which the destructor closes. Query and Script both pass through
 * Ready first, so a connection known to be lost is reopened before a statement is sent. Failures
 * are logged on one line and reported as an empty optional or false, not thrown.
 */
#include "server/PostgresConnection.h"

#include <libpq-fe.h>

#include "server/ServerLog.h"

namespace zds {

namespace {

// libpq messages end in a line break and may hold several: "a\nb\n" becomes "a b", so one error
// stays one log line. Null text gives an empty string.
std::string OneLine(const char* text) {
    std::string s(text ? text : "");
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

}  // namespace

std::unique_ptr<PostgresConnection> PostgresConnection::Open(const std::string& url) {
    PGconn* conn = PQconnectdb(url.c_str());
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        // The message names host and user, never the password.
        ServerLog::Line("STORE: cannot connect to PostgreSQL: " +
                        OneLine(conn ? PQerrorMessage(conn) : "no memory"));
        // libpq hands back a connection object even when connecting failed, and it must be
        // released too; PQfinish accepts null.
        PQfinish(conn);
        return nullptr;
    }
    // Without this, libpq prints server notices to standard error itself, past ServerLog.
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    return std::unique_ptr<PostgresConnection>(new PostgresConnection(conn));
}

PostgresConnection::~PostgresConnection() {
    PQfinish(conn);
}

// PQstatus tells the last known state and sends nothing. A connection that has just dropped still
// looks good here, so one statement fails, and the next call finds it bad and resets it.
bool PostgresConnection::Ready() {
    if (PQstatus(conn) == CONNECTION_OK) return true;
    PQreset(conn);
    if (PQstatus(conn) == CONNECTION_OK) return true;
    ServerLog::Line("STORE: PostgreSQL unreachable: " + OneLine(PQerrorMessage(conn)));
    return false;
}

std::optional<SqlRows> PostgresConnection::Query(const std::string& sql,
                                                 const std::vector<SqlValue>& params) {
    if (!Ready()) return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const SqlValue& v : params)
        texts.push_back(std::holds_alternative<int64_t>(v) ? std::to_string(std::get<int64_t>(v))
                                                           : std::get<std::string>(v));
    // Pointers are taken only once texts is complete, because moving a string could leave its
    // pointer dangling. texts must outlive the PQexecParams call.
    std::vector<const char*> values;
    for (const auto& t : texts)
        values.push_back(t.c_str());
    PGresult* res = PQexecParams(conn, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                 nullptr, nullptr, 0);
    // A null result reads as a fatal error here, and PQclear accepts it as well.
    const ExecStatusType status = PQresultStatus(res);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        ServerLog::Line("STORE: " + OneLine(PQresultErrorMessage(res)));
        PQclear(res);
        return std::nullopt;
    }
    SqlRows rows;
    const int n = PQntuples(res), columns = PQnfields(res);
    rows.reserve(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        SqlRow row;
        // A NULL column arrives as an empty string of length 0, so callers cannot tell it from
        // empty text.
        for (int c = 0; c < columns; ++c)
            row.emplace_back(PQgetvalue(res, r, c), static_cast<size_t>(PQgetlength(res, r, c)));
        rows.push_back(std::move(row));
    }
    PQclear(res);
    return rows;
}

// PQexec takes several statements in one string, which PQexecParams does not, and returns the
// result of the last one run; a failing statement stops the rest.
bool PostgresConnection::Script(const std::string& sql) {
    if (!Ready()) return false;
    PGresult* res = PQexec(conn, sql.c_str());
    const ExecStatusType status = PQresultStatus(res);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok) ServerLog::Line("STORE: " + OneLine(PQresultErrorMessage(res)));
    PQclear(res);
    return ok;
}

bool PostgresConnection::Healthy() {
    return Query("SELECT 1", {}).has_value();
}

}  // namespace zds
