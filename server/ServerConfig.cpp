/*
 * Chooses the store's address: the configured database, or a local file without one.
 */
#include "server/ServerConfig.h"

namespace zds {

std::string ServerConfig::StoreUrl() const {
    return db.empty() ? (dataDir / "scores.db").string() : db;
}

}  // namespace zds
