#pragma once
// Where the saved progress lives: one SQLite store file in the player's data folder (or the
// folder a --data-dir option names). A file that is not a usable store is kept aside under a
// new name by the store itself and the game starts from the defaults.

#include <filesystem>

namespace zd {

struct SaveStore {
    static constexpr const char* kFileName = "progress.db";

    // Installs the store of that folder (created when missing) as the one in use. False, with a
    // "SAVE:" line and an in-memory store in its place, when no store can be made there.
    static bool Open(const std::filesystem::path& dataDir);
    // The player's own data folder.
    static bool OpenDefault();
};

}  // namespace zd
