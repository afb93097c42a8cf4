/*
 * Chooses the preference store the game uses, falling back to memory when the file store cannot be
 * opened.
 */
#include "game/state/SaveStore.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/prefs/UserDataDirectory.h"

namespace zd {

bool SaveStore::Open(const std::filesystem::path& dataDir) {
    std::error_code ec;
    // The error code overload does not throw for file system errors. ec is not examined; whether
    // the store opens decides the result.
    std::filesystem::create_directories(dataDir, ec);
    auto store = eng::SqlitePreferenceStore::Open(dataDir / kFileName);
    if (!store) {
        eng::Log::Warning("SAVE: no store could be made in " + dataDir.string() +
                          "; progress is kept in memory only");
        eng::Preferences::Use(nullptr);
        return false;
    }
    eng::Preferences::Use(std::move(store));
    return true;
}

bool SaveStore::OpenDefault() {
    return Open(eng::UserDataDirectory());
}

}  // namespace zd
