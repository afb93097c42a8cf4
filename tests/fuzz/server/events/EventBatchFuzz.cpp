// libFuzzer entry for the bodies /events accepts: whatever the bytes, a batch counts at most
// its bound of events, each a well-formed day and name, and a body over the bound counts none.
// The geolocation table reader is fed the same bytes. Build with -fsanitize=fuzzer and this
// file alone for real fuzzing; the gtest beside it feeds a corpus.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "server/EventBatch.h"
#include "server/GeoTable.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zds::EventBatch batch = zds::EventBatch::Parse(text);
    Require(batch.events.size() <= zds::EventBatch::kMaxEvents);
    if (batch.tooLarge) Require(batch.events.empty() && size > zds::EventBatch::kMaxBody);
    for (const zds::EventRecord& e : batch.events) {
        Require(e.day.size() == 10 && e.day[4] == '-' && e.day[7] == '-');
        Require(!e.name.empty() && e.name.size() <= 64);
        for (const char c : e.name)
            Require(std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    }
    std::string error;
    if (const auto table = zds::GeoTable::Parse(text, error)) {
        for (const auto& r : table->ranges)
            Require(r.first <= r.last && !r.country.empty());
        const std::string answer = table->Answer(text.substr(0, 40));
        Require(answer.front() == '{' && answer.back() == '}');
    } else {
        Require(!error.empty());
    }
    return 0;
}
