#pragma once
// The score server's list answers: a line per record, "name;avatar;score", in rank order.
// A line keeps its position in the answer (the row's rank is that position + 1), so an empty
// first line leaves rank 1 to the row template as designed. Lines the server could not have
// meant as records are dropped here, so the page never reads a field that is not there:
// empty lines, lines with fewer than three fields; a carriage return before the line feed
// (a server on another platform) is not part of the score. A fourth field of "1" marks a
// record whose run the server replayed and found true.

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace zd {

struct ScoreRecord {
    int line = 0;  // position in the answer, from 0
    std::string name;
    std::string avatar;  // an address, or "Null"
    std::string score;
    bool verified = false;
};

class ScoreRecords {
public:
    // Answers are bounded by the HTTP layer; this bounds what a page builds from one.
    static constexpr size_t kMaxRecords = 100;

    // "null" or nothing: the server has no list.
    static bool IsNoList(std::string_view answer);
    static std::vector<ScoreRecord> Parse(std::string_view answer);

    // The game's table on the server.
    static constexpr const char* kTable = "useZandeck";
    // The country saved for the player ("Null" when none), as every request sends it.
    static std::string SavedCountry();
    // The form of a list request: the table, 30 lines, and for a country list the country.
    static eng::HttpForm ListForm(bool country);
};

}  // namespace zd
