#pragma once
// One language's texts as a translator edits them: a JSON object
//   { "language": "Français", "code": "FR",
//     "texts": { "menuWaitMoment": "Un instant...", ..., "heroInfoHero": ["...", ...] } }
// with every table of AllLanguages (except the texts built from the title alone), each a
// non-empty string, and the nested tables as arrays of exactly their entry count. A few texts
// carry a marker the game fills in: "{coins}" (coins per invited friend), "{game}" (the
// title) and "?" (a number of wins).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

class LanguageTableFile {
public:
    std::string language;
    std::string code;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::vector<std::string>, std::less<>> nested;

    // Files above this size are refused before parsing.
    static constexpr size_t kMaxBytes = 1 << 20;

    // Parses and checks the file of language `languageIndex` (its name and code must be that
    // language's). On failure returns nothing and `error` says what is wrong, naming the
    // table at fault when there is one.
    static std::optional<LanguageTableFile> Parse(std::string_view json, int languageIndex,
                                                  std::string& error);

    // Tables whose texts must hold a marker, with the marker.
    struct Marker {
        std::string_view table;
        std::string_view marker;
    };
    static const std::vector<Marker>& RequiredMarkers();
};

}  // namespace zd
