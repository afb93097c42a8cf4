#pragma once
// The authoring operation behind `zandeck level replace`: in a piece file, every object
// without a prefab whose name is a placeholder name ("Train_Blue", "bus_01", ...) becomes an
// instance of the prefab of that name, keeping its place, rotation, scale and its components
// other than its look. The work is done by LevelChangerAutomation on the piece built in a
// world of its own; the file is then written back from the result.

#include <string>
#include <string_view>
#include <vector>

#include "content/track/TrackLibrary.h"

namespace zd {

struct PieceReplaceResult {
    bool ok = false;
    std::string text;                  // the new file, when ok
    int replaced = 0;                  // placeholders now instances of their prefab
    std::vector<std::string> skipped;  // placeholder names without a prefab of that name
    std::vector<std::string> errors;   // "TRACK: ..." lines when not ok
};

class PieceReplacer {
public:
    explicit PieceReplacer(const TrackLibrary& library) : library_(library) {}

    PieceReplaceResult Replace(std::string_view pieceText, const std::string& file) const;

private:
    const TrackLibrary& library_;
};

}  // namespace zd
