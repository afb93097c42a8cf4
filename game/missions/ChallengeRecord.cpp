/*
 * Turns a challenge text into letters, a reward kind and an amount range, or refuses it as a
 * whole. The text is split into fields, the word into UTF-8 characters, and each part is checked
 * before the record is filled. Numbers follow the rules of MissionRecord, so both record types
 * accept the same digits and reward kinds.
 */
#include "game/missions/ChallengeRecord.h"

#include <algorithm>

#include "game/missions/MissionRecord.h"

namespace zd {
namespace {

// Empty parts are kept: "a;;b" gives three parts and an empty text gives one. The parts are views
// into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char mark) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(mark, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

bool HasModel(const std::vector<ListChallengeClass>& models, const std::string& letter) {
    return std::any_of(models.begin(), models.end(),
                       [&](const ListChallengeClass& m) { return m.value == letter; });
}

}  // namespace

StringList ChallengeRecord::Letters(std::string_view word) {
    StringList letters;
    for (size_t i = 0; i < word.size();) {
        size_t n = 1;
        // UTF-8 continuation bytes have the form 10xxxxxx. For the bytes C3 A9, A9 & C0 is 80, so
        // n becomes 2 and both bytes form one letter.
        while (i + n < word.size() && (static_cast<unsigned char>(word[i + n]) & 0xC0) == 0x80)
            ++n;
        letters.emplace_back(word.substr(i, n));
        i += n;
    }
    return letters;
}

std::optional<ChallengeRecord> ChallengeRecord::Parse(std::string_view text,
                                                      const std::vector<ListChallengeClass>& letterModels) {
    const std::vector<std::string_view> f = Split(text, ';');
    if (f.size() != kFields) return std::nullopt;
    ChallengeRecord record;
    record.letters = Letters(f[2]);
    if (record.letters.empty()) return std::nullopt;
    for (const std::string& letter : record.letters)
        if (!HasModel(letterModels, letter)) return std::nullopt;
    const auto reward = MissionRecord::WholeNumber(f[3]);
    // WholeNumber yields no negatives, so only the upper bound needs a test: kinds 0 to 4 pass.
    if (!reward || *reward >= MissionRecord::kRewardKinds) return std::nullopt;
    const std::vector<std::string_view> range = Split(f[4], ',');
    if (range.size() != 2) return std::nullopt;
    const auto a = MissionRecord::WholeNumber(range[0]), b = MissionRecord::WholeNumber(range[1]);
    // The upper end is excluded, so "3,4" can only give 3, and "3,3" is refused as empty.
    if (!a || !b || *a >= *b) return std::nullopt;
    record.rewardKind = *reward;
    record.lowest = *a;
    record.pastHighest = *b;
    return record;
}

}  // namespace zd
