/*
 * Parses a mission text into four numbers and refuses it unless all of them are usable.
 * WholeNumber also serves the challenge records, so a change to it affects both.
 */
#include "game/missions/MissionRecord.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zd {
namespace {

// Nine digits always fit an int.
constexpr size_t kMaxDigits = 9;

std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(';', from);
        // Empty fields are kept, so a trailing semicolon adds a seventh field and the record is
        // refused.
        fields.push_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return fields;
        from = at + 1;
    }
}

}  // namespace

// Signs, spaces and an empty field are refused; "007" gives 7. The length test comes before stoi,
// which would throw on a number too large for an int.
std::optional<int> MissionRecord::WholeNumber(std::string_view field) {
    if (field.empty() || field.size() > kMaxDigits) return std::nullopt;
    if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(std::string(field));
}

std::optional<MissionRecord> MissionRecord::Parse(std::string_view text, size_t itemKinds) {
    const std::vector<std::string_view> f = Fields(text);
    if (f.size() != kFields) return std::nullopt;
    const auto item = WholeNumber(f[2]), count = WholeNumber(f[3]), reward = WholeNumber(f[4]),
               amount = WholeNumber(f[5]);
    if (!item || !count || !reward || !amount) return std::nullopt;
    // With 4 item kinds, items 0 to 3 pass. A count of 0 is refused, while an amount of 0 is
    // accepted.
    if (static_cast<size_t>(*item) >= itemKinds || *count < 1 || *reward >= kRewardKinds) return std::nullopt;
    return MissionRecord{*item, *count, *reward, *amount};
}

}  // namespace zd
