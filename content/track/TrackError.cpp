/*
 * Formats a track error as one line, omitting an empty field path.
 */
#include "content/track/TrackError.h"

namespace zd {

std::string TrackError::Line() const {
    std::string line = "TRACK: " + file + ": ";
    if (!field.empty()) line += field + ": ";
    return line + message;
}

}  // namespace zd
