#pragma once
// The last runs' replays in the data folder: replays/run-NNNNNN.zdr, numbered in the order the
// runs ended; only the newest kKept stay.

#include <filesystem>
#include <optional>

#include "game/tools/Replay.h"

namespace zd {

class ReplayFolder {
public:
    static constexpr int kKept = 10;
    static constexpr const char* kFolderName = "replays";

    // Writes the replay as the newest and removes the oldest beyond kKept; false (and one
    // "REPLAY:" line) when it cannot be written.
    static bool Keep(const std::filesystem::path& dataDir, const std::vector<uint8_t>& file);
    // The newest replay file, if any.
    static std::optional<std::filesystem::path> Newest(const std::filesystem::path& dataDir);
};

}  // namespace zd
