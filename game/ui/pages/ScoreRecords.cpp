/*
 * Prepares the form that asks the score server for a list, and turns the text that comes back into
 * records. ListForm adds the saved country only for a country list. Parse walks the answer line by
 * line and passes each one that is not empty to Fields, which cuts it at semicolons. No state is
 * kept between calls.
 */
#include "game/ui/pages/ScoreRecords.h"

#include "game/state/SaveLoadData.h"

namespace zd {

namespace {

// The views point into the caller's text, so Parse copies them into strings. "a;b;" gives three
// fields, the last one empty.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t cut = line.find(';', start);
        fields.push_back(
            line.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return fields;
}

}  // namespace

std::string ScoreRecords::SavedCountry() {
    std::string code = SaveLoadData::LoadData("CodeCountry", true);
    return code.empty() ? "Null" : code;
}

eng::HttpForm ScoreRecords::ListForm(bool country) {
    eng::HttpForm form = {{"table", kTable}, {"limit", "30"}};
    if (country) form.emplace_back("country", SavedCountry());
    return form;
}

bool ScoreRecords::IsNoList(std::string_view answer) {
    return answer.empty() || answer == "null";
}

std::vector<ScoreRecord> ScoreRecords::Parse(std::string_view answer) {
    std::vector<ScoreRecord> records;
    if (IsNoList(answer)) return records;
    int position = 0;
    size_t start = 0;
    // With <=, a final line feed yields one more empty line, which is dropped before the loop
    // ends.
    while (start <= answer.size() && records.size() < kMaxRecords) {
        const size_t end = answer.find('\n', start);
        std::string_view line =
            answer.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) {
            const std::vector<std::string_view> fields = Fields(line);
            if (fields.size() >= 3)
                records.push_back({position, std::string(fields[0]), std::string(fields[1]),
                                   std::string(fields[2]), fields.size() >= 4 && fields[3] == "1"});
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
        // Dropped lines count too: in "\na;b;5" the record gets position 1.
        ++position;
    }
    return records;
}

}  // namespace zd
