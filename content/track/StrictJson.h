#pragma once
// Reading the track's JSON files strictly: a key written twice in one object is an error (the
// usual reading keeps the last and silently drops the first), and a file that is not JSON is
// refused with the line and column where the reading stopped. No exceptions.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/track/TrackError.h"

namespace zd {

class StrictJson {
public:
    // False, with one error naming `file`, when the text is not JSON or repeats a key.
    static bool Parse(std::string_view text, const std::string& file, nlohmann::json& out,
                      std::vector<TrackError>& errors);
    static bool Parse(std::string_view text, const std::string& file, nlohmann::ordered_json& out,
                      std::vector<TrackError>& errors);

    // "line L, column C" (both counted from 1) of a byte offset into the text (from 0).
    static std::string Place(std::string_view text, size_t offset);
};

}  // namespace zd
