#pragma once
// The missions and challenges the server hands out: what a valid record is, the table that
// ships with the server, and which record a given UTC day serves.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zds {

struct Mission {
    int64_t id = 0;
    int item = 0;    // the game's mission item kind
    int count = 0;   // items to collect
    int reward = 0;  // 0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters
    int amount = 0;
};

struct Challenge {
    int64_t id = 0;
    std::string word;  // letters A to Z, collected in order
    int reward = 0;
    int low = 0;  // the reward is drawn from low up to but not including high
    int high = 0;
};

class MissionTable {
public:
    // The game lays six kinds of mission token (star, cup, gem, heart, bolt, clover: 0..5) and
    // has a letter model for each of A to Z.
    static constexpr int kItemKinds = 6;
    static constexpr int kRewardKinds = 5;
    static constexpr int kMaxCount = 1000;
    static constexpr int kMaxAmount = 1000000;
    static constexpr size_t kMaxWordLetters = 16;

    // Why the record is refused, or nothing when it is valid.
    static std::optional<std::string> Problem(const Mission& m);
    static std::optional<std::string> Problem(const Challenge& c);

    static const std::vector<Mission>& ShippedMissions();
    static const std::vector<Challenge>& ShippedChallenges();

    // Days since 1970-01-01 (UTC) of today, or of a "YYYY-MM-DD" date; nothing when malformed.
    static int64_t Today();
    static std::optional<int64_t> ParseDate(std::string_view text);

    // The day's entry of a table kept in id order: the same all day, in every server process.
    template <typename T>
    static const T* Pick(const std::vector<T>& table, int64_t day) {
        if (table.empty()) return nullptr;
        const auto n = static_cast<int64_t>(table.size());
        return &table[static_cast<size_t>(((day % n) + n) % n)];
    }

    // The record lines the game reads: "M<id>;<yyyymmdd>;item;count;reward;amount" and
    // "C<id>;<yyyymmdd>;WORD;reward;low,high".
    static std::string Record(const Mission& m, int64_t day);
    static std::string Record(const Challenge& c, int64_t day);
};

}  // namespace zds
