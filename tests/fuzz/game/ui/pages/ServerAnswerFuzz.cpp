// libFuzzer entry for the score server's list answers and the reverse-geocoding answer. Build
// with -fsanitize=fuzzer and this file alone for real fuzzing; the gtest beside it feeds a
// corpus of hostile answers.
//
// A list answer gives at most the bounded number of records, each with its three fields and a
// line position that only grows; a geocoding answer gives a country code or nothing.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/localisation/GetCountryPlayer.h"
#include "game/ui/pages/ScoreRecords.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    const auto records = zd::ScoreRecords::Parse(answer);
    Check(records.size() <= zd::ScoreRecords::kMaxRecords);
    int previous = -1;
    for (const zd::ScoreRecord& r : records) {
        Check(r.line > previous);
        previous = r.line;
        Check(r.name.find('\n') == std::string::npos && r.score.find('\n') == std::string::npos);
        Check(r.score.empty() || r.score.back() != '\r');
    }
    const auto country = zd::GetCountryPlayer::CountryOfAnswer(answer);
    Check(!country || !country->empty());
    return 0;
}
