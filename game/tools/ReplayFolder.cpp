/*
 * Keeps a short, numbered history of encoded replays in one folder: Keep writes the next number
 * and then prunes the oldest, and both it and Newest rely on Numbered for the order.
 */
#include "game/tools/ReplayFolder.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace zd {

namespace {

// The numbered replays of the folder, oldest first.
std::vector<std::pair<long, std::filesystem::path>> Numbered(const std::filesystem::path& folder) {
    std::vector<std::pair<long, std::filesystem::path>> out;
    // A folder that does not exist sets this and gives an empty list instead of an exception.
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        long n = 0;
        int used = 0;
        // The name must be consumed to its end, so a leftover "run-000012.zdr.part" is not taken
        // for a replay.
        if (std::sscanf(name.c_str(), "run-%6ld.zdr%n", &n, &used) == 1 &&
            used == static_cast<int>(name.size()))
            out.emplace_back(n, it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

bool ReplayFolder::Keep(const std::filesystem::path& dataDir, const std::vector<uint8_t>& file) {
    const std::filesystem::path folder = dataDir / kFolderName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto runs = Numbered(folder);
    const long next = runs.empty() ? 1 : runs.back().first % 999999 + 1;
    char name[32];
    std::snprintf(name, sizeof name, "run-%06ld.zdr", next);
    std::string why;
    if (!Replay::WriteFile((folder / name).string(), file, why)) {
        eng::Log::Warning("REPLAY: " + why);
        return false;
    }
    // Listed again so that the file just written counts.
    runs = Numbered(folder);
    // With 12 files and 10 kept, i stops at 2 and the two oldest go. Adding to i avoids an
    // unsigned subtraction that would wrap with fewer than ten files.
    for (size_t i = 0; i + kKept < runs.size(); ++i)
        std::filesystem::remove(runs[i].second, ec);
    return true;
}

std::optional<std::filesystem::path> ReplayFolder::Newest(const std::filesystem::path& dataDir) {
    auto runs = Numbered(dataDir / kFolderName);
    if (runs.empty()) return std::nullopt;
    return runs.back().second;
}

}  // namespace zd
