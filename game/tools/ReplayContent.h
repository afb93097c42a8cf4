#pragma once
// The content files that decide play (the track pieces, read at run time), reduced to one
// number: a replay made with other pieces would play another game, so it names the content it
// was made with.

#include <cstdint>
#include <filesystem>

namespace zd {

class ReplayContent {
public:
    // A hash of every track-piece file under the content folder (names and bytes, in name
    // order), computed once per folder.
    static uint64_t Hash(const std::filesystem::path& contentDir);
};

}  // namespace zd
