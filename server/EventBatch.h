#pragma once
// A batch of the game's analytics events as it posts them to /events: one JSON object per line,
// {"name":"zandeck_Level_Start","level_number":3,"time":"2027-01-02T05:00:00Z"}. Read inside
// fixed bounds; a line that does not fit is skipped and counted, never stored.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zds {

struct EventRecord {
    std::string day;   // YYYY-MM-DD, UTC, from the event's time
    std::string name;  // letters, digits and '_', 1..64
};

class EventBatch {
public:
    static constexpr size_t kMaxBody = 16 * 1024;  // what the HTTP side lets in
    static constexpr size_t kMaxEvents = 200;

    std::vector<EventRecord> events;
    size_t skipped = 0;
    bool tooLarge = false;

    static EventBatch Parse(std::string_view body);
};

}  // namespace zds
