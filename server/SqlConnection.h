#pragma once
// One connection to a database: the store speaks to SQLite and PostgreSQL through this, with
// the same statements. Parameters are always bound ($1, $2, ...), never spliced into SQL.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zds {

using SqlValue = std::variant<int64_t, std::string>;
using SqlRow = std::vector<std::string>;
using SqlRows = std::vector<SqlRow>;

class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    // The rows (columns as text), or nothing when the statement failed (logged with STORE:).
    virtual std::optional<SqlRows> Query(const std::string& sql, const std::vector<SqlValue>& params) = 0;
    // Several statements with no parameters (schema changes).
    virtual bool Script(const std::string& sql) = 0;
    virtual bool Healthy() = 0;
};

}  // namespace zds
