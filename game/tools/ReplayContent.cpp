/*
 * Reduces the .json files below a content folder's track directory to one number by mixing each
 * file's name and bytes, in sorted order, into a running hash.
 */
#include "game/tools/ReplayContent.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/StateHash.h"

namespace zd {

uint64_t ReplayContent::Hash(const std::filesystem::path& contentDir) {
    // Answers last as long as the process: files edited after a folder's first call do not change
    // its result.
    static std::map<std::filesystem::path, uint64_t> known;
    if (auto it = known.find(contentDir); it != known.end()) return it->second;
    const std::filesystem::path track = contentDir / "track";
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(track, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    // Directory iteration has no promised order, and the mix depends on order.
    std::sort(files.begin(), files.end());
    uint64_t hash = eng::StateHash::kSeed;
    for (const std::filesystem::path& file : files) {
        // Relative to the track folder and with forward slashes, so the folder's location does not
        // matter.
        hash = eng::StateHash::Mix(hash, file.lexically_relative(track).generic_string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        hash = eng::StateHash::Mix(hash, bytes);
    }
    known[contentDir] = hash;
    return hash;
}

}  // namespace zd
