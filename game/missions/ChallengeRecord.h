#pragma once
// A challenge record as the server sends it: "f0;f1;WORD;rewardKind;a,b". The word's letters
// are collected in order, and the reward amount is drawn from a up to but not including b.
// A record is taken only when every letter has a track model, the reward kind is known and
// the range holds at least one amount.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "game/state/Modules.h"

namespace zd {

struct ChallengeRecord {
    static constexpr size_t kFields = 5;

    StringList letters;
    int rewardKind = 0;
    int lowest = 0, pastHighest = 0;

    static std::optional<ChallengeRecord> Parse(std::string_view text,
                                                const std::vector<ListChallengeClass>& letterModels);

    // One entry per character; a letter beyond ASCII keeps its whole UTF-8 sequence.
    static StringList Letters(std::string_view word);
};

}  // namespace zd
