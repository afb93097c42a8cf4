#pragma once
// Where the saved progress lives: one SQLite store file in the player's data folder (or the
// folder a --data-dir option names), with the device identifier that keys its check copies
// beside it, so the folder can be moved or restored whole. A file that is not a usable store
// is kept aside under a new name by the store itself and the game starts from the defaults.

#include <filesystem>
#include <string>

namespace zd {

struct SaveStore {
    static constexpr const char* kFileName = "progress.db";

    static constexpr const char* kLockFileName = "zandeck.lock";

    // Claims the folder for this process (a lock on a file in it, dropped when the process
    // ends, however it ends). False when another running game holds it: two games on one
    // folder would each save over what the other earned. Claiming a folder again is a no-op.
    static bool Claim(const std::filesystem::path& dataDir);

    // Installs the store of that folder (created when missing) as the one in use. False, with a
    // "SAVE:" line and an in-memory store in its place, when no store can be made there or
    // another running game holds the folder.
    static bool Open(const std::filesystem::path& dataDir);
    // The player's own data folder.
    static bool OpenDefault();
    // The store in use is kept aside as it is (renamed, with one "SAVE:" line giving `why`) and
    // a fresh one takes its place: for a store the game can open but must not write over.
    static void KeepAside(const std::string& why);
};

}  // namespace zd
