#pragma once
// One problem found in a track data file: which file, which field, what is wrong.

#include <string>

namespace zd {

struct TrackError {
    std::string file;   // relative to the content folder, e.g. "track/pieces/A01.json"
    std::string field;  // a path such as "objects[2].barrier.percentShow"; "" for the whole file
    std::string message;

    // "TRACK: track/pieces/A01.json: objects[2].barrier.percentShow: must be 0 to 100"
    std::string Line() const;
};

}  // namespace zd
