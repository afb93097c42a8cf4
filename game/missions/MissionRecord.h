#pragma once
// A mission record as the server sends it: "f0;f1;itemKind;count;rewardKind;amount". The
// first two fields are the server's own. A record is taken only when it can complete and
// pay: an item kind the scene has, at least one item, a known reward kind and a whole amount.

#include <cstddef>
#include <optional>
#include <string_view>

namespace zd {

struct MissionRecord {
    static constexpr size_t kFields = 6;
    // Reward kinds: coins, keys, hoverboards, head starts, score boosters.
    static constexpr int kRewardKinds = 5;

    int itemKind = 0;
    int count = 0;
    int rewardKind = 0;
    int amount = 0;

    // nullopt for a record the game must refuse; `itemKinds` is the number of mission items
    // the scene lists.
    static std::optional<MissionRecord> Parse(std::string_view text, size_t itemKinds);

    // A field of decimal digits only, short enough for an int; nullopt otherwise.
    static std::optional<int> WholeNumber(std::string_view field);
};

}  // namespace zd
