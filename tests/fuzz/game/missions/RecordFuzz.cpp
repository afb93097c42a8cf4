// libFuzzer entry for the missions server's answers: whatever the body, the mission and
// challenge parsers either refuse it or give values the game can use (an item kind the scene
// has, at least one item, a reward kind 0..4, a range that holds an amount, letters that all
// have a model). Build with -fsanitize=fuzzer and this file alone for real fuzzing; the
// gtest beside it feeds a corpus of hostile answers.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/missions/ChallengeRecord.h"
#include "game/missions/MissionRecord.h"

namespace {

const std::vector<zd::ListChallengeClass>& Letters() {
    static const std::vector<zd::ListChallengeClass> letters = [] {
        std::vector<zd::ListChallengeClass> out;
        for (char c = 'A'; c <= 'Z'; ++c)
            out.emplace_back(std::string(1, c), zd::ObjectRef{});
        return out;
    }();
    return letters;
}

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr size_t kItemKinds = 6;
    if (auto m = zd::MissionRecord::Parse(text, kItemKinds)) {
        Require(m->itemKind >= 0 && static_cast<size_t>(m->itemKind) < kItemKinds);
        Require(m->count >= 1 && m->amount >= 0);
        Require(m->rewardKind >= 0 && m->rewardKind < zd::MissionRecord::kRewardKinds);
    }
    if (auto c = zd::ChallengeRecord::Parse(text, Letters())) {
        Require(!c->letters.empty());
        for (const std::string& letter : c->letters)
            Require(letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z');
        Require(c->lowest >= 0 && c->lowest < c->pastHighest);
        Require(c->rewardKind >= 0 && c->rewardKind < zd::MissionRecord::kRewardKinds);
    }
    return 0;
}
