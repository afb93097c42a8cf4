/*
 * Parses text into either JSON type through one template, while a callback watches for keys that
 * come twice in one object. Text that will not parse is read a second time by a handler that keeps
 * no values and only notes where the reader stopped, so only failing input pays for finding the
 * place. Either failure adds one error and leaves no usable document in the output.
 */
#include "content/track/StrictJson.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace zd {

namespace {

// Finds where the reading stops, for the message; the values themselves are not kept.
struct StopPlace {
    size_t offset = 0;
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(int64_t) { return true; }
    bool number_unsigned(uint64_t) { return true; }
    bool number_float(double, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(nlohmann::json::binary_t&) { return true; }
    bool start_object(size_t) { return true; }
    bool key(std::string&) { return true; }
    bool end_object() { return true; }
    bool start_array(size_t) { return true; }
    bool end_array() { return true; }
    // With a position of 10 and a last token of 3 characters the offset is 7; a token longer than
    // the position gives 0, since the unsigned subtraction would wrap around.
    bool parse_error(size_t position, const std::string& lastToken, const nlohmann::detail::exception&) {
        // The reader stops after the token it could not take: point at where that token begins.
        offset = position >= lastToken.size() ? position - lastToken.size() : 0;
        return false;
    }
};

template <class Json>
bool ParseInto(std::string_view text, const std::string& file, Json& out, std::vector<TrackError>& errors) {
    // The keys read so far of every object still open, innermost last.
    std::vector<std::set<std::string, std::less<>>> open;
    std::string repeated;
    auto watch = [&](int, nlohmann::json::parse_event_t event, Json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            open.emplace_back();
        } else if (event == Event::object_end) {
            if (!open.empty()) open.pop_back();
        } else if (event == Event::key && !open.empty() && parsed.is_string()) {
            const auto& key = parsed.template get_ref<const std::string&>();
            // The set belongs to the innermost open object, so {"a":{"a":1}} passes while
            // {"a":1,"a":2} is caught. Only the first repeat is remembered for the message.
            if (!open.back().insert(key).second && repeated.empty()) repeated = key;
        }
        // Returning false would drop the value from the result; the repeat is judged after the
        // parse instead, so a syntax error further on is the one reported.
        return true;
    };
    out = Json::parse(text.begin(), text.end(), watch, false);
    if (out.is_discarded()) {
        StopPlace stop;
        nlohmann::json::sax_parse(text.begin(), text.end(), &stop);
        errors.push_back({file, "", "is not valid JSON (" + StrictJson::Place(text, stop.offset) + ")"});
        return false;
    }
    if (!repeated.empty()) {
        errors.push_back({file, "", "repeats the key \"" + repeated + "\" in one object"});
        // Drops the parsed document, in which one of the two values has already been lost.
        out = Json();
        return false;
    }
    return true;
}

}  // namespace

bool StrictJson::Parse(std::string_view text, const std::string& file, nlohmann::json& out,
                       std::vector<TrackError>& errors) {
    return ParseInto(text, file, out, errors);
}

bool StrictJson::Parse(std::string_view text, const std::string& file, nlohmann::ordered_json& out,
                       std::vector<TrackError>& errors) {
    return ParseInto(text, file, out, errors);
}

std::string StrictJson::Place(std::string_view text, size_t offset) {
    const size_t at = std::min(offset, text.size());
    const std::string_view before = text.substr(0, at);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lineStart = before.rfind('\n');
    const size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace zd
