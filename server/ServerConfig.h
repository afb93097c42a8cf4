#pragma once
// What one server process is told on its command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/GeoTable.h"

namespace zds {

struct ServerConfig {
    std::string listenHost = "127.0.0.1";
    uint16_t listenPort = 8631;
    std::filesystem::path dataDir = ".";
    std::string db;  // empty: scores.db in the data folder
    std::filesystem::path promoDir;
    std::filesystem::path avatarDir;
    std::filesystem::path webDir;  // the game's browser build, served under /play/; empty: none
    int threads = 4;
    std::vector<std::string> tables = {"useZandeck"};
    double postInterval = 2.0;  // seconds between posts of one device; 0 turns the limit off
    double addressRate = 20.0;  // requests per second per address; 0 turns the limit off
    bool forwardedFor = false;  // trust X-Real-IP from a proxy on loopback
    int headerTimeout = 10;     // seconds, also how long an idle keep-alive connection may wait
    int bodyTimeout = 10;
    bool accessLog = true;
    std::optional<int64_t> fixedDay;    // serve this day's missions instead of today's
    bool verifiedOnly = false;          // lists hold only records whose run was replayed
    double replaySecondsPerMinute = 2;  // server time a minute of posted play may take to replay
    std::filesystem::path contentDir;   // the game's content, for replays (empty: the build's)
    GeoTable geo{"Japan", {}};          // /geo: --geo-table FILE, --geo-default COUNTRY ("" for none)

    std::string StoreUrl() const;
};

}  // namespace zds
