/*
 * Reads a posted batch of events line by line and keeps only the name and the day of each. Every
 * line that is not blank ends either in events or in the skipped count, so one bad line does not
 * cost the others. A body over the limit is not read at all and only sets tooLarge.
 */
#include "server/EventBatch.h"

#include <nlohmann/json.hpp>

namespace zds {

namespace {

bool GoodName(const std::string& s) {
    if (s.empty() || s.size() > 64) return false;
    // The cast matters: std::isalnum is undefined for negative char values, which bytes beyond
    // ASCII can be.
    for (const char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

bool Digits(std::string_view s) {
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "YYYY-MM-DDTHH:MM:SSZ": the day part, when the month and day are possible ones.
std::string DayOf(const std::string& time) {
    // The length is tested first, which makes the indexes after it valid.
    if (time.size() != 20 || time[4] != '-' || time[7] != '-' || time[10] != 'T' || time[19] != 'Z')
        return "";
    const std::string_view t(time);
    if (!Digits(t.substr(0, 4)) || !Digits(t.substr(5, 2)) || !Digits(t.substr(8, 2))) return "";
    const int month = std::stoi(time.substr(5, 2)), day = std::stoi(time.substr(8, 2));
    // The day is not matched to its month: "2027-02-31" passes.
    if (month < 1 || month > 12 || day < 1 || day > 31) return "";
    return time.substr(0, 10);
}

}  // namespace

EventBatch EventBatch::Parse(std::string_view body) {
    EventBatch batch;
    if (body.size() > kMaxBody) {
        batch.tooLarge = true;
        return batch;
    }
    while (!body.empty()) {
        const size_t end = body.find('\n');
        const std::string_view line = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        // Once 200 events are kept, further lines are counted without being parsed.
        if (batch.events.size() >= kMaxEvents) {
            ++batch.skipped;
            continue;
        }
        // With false, malformed JSON yields a discarded value instead of an exception; the record
        // then stays empty and the line is skipped.
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        EventRecord record;
        if (j.is_object() && j.contains("name") && j["name"].is_string() && j.contains("time") &&
            j["time"].is_string()) {
            record.name = j["name"].get<std::string>();
            record.day = DayOf(j["time"].get<std::string>());
        }
        if (GoodName(record.name) && !record.day.empty())
            batch.events.push_back(std::move(record));
        else
            ++batch.skipped;
    }
    return batch;
}

}  // namespace zds
