/*
 * Works out the save folder afresh on each call from the environment, so a changed variable or
 * working directory can change the answer.
 */
#include "engine/prefs/UserDataDirectory.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::filesystem::path FromEnvironment() {
    // An XDG path must be absolute to count; a relative one is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "zandeck";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "share" / "zandeck";
    // An empty path means no usable home: UserDataDirectory swaps in its fallback,
    // DefaultUserDataDirectory hands it on.
    return {};
}
}  // namespace

std::filesystem::path DefaultUserDataDirectory() {
    return FromEnvironment();
}

std::filesystem::path UserDataDirectory() {
    std::filesystem::path dir = FromEnvironment();
    if (dir.empty()) {
        dir = std::filesystem::current_path() / "zandeck-data";
        Log::Warning("SAVE: no home directory; keeping player data in " + dir.string());
    }
    std::error_code ec;
    // With an error_code a failure is logged, not thrown; the path is still returned, so the
    // folder may not exist.
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("SAVE: cannot create " + dir.string() + ": " + ec.message());
    return dir;
}

}  // namespace eng
