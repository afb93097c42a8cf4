/*
 * Maps an IPv4 address to a country name through a list of inclusive ranges read from text.
 * Parsing turns both ends of a range into 32-bit numbers, so a lookup is two integer comparisons
 * per range, in file order. An empty country means unknown all the way through, and the JSON
 * answer turns it into status "fail".
 */
#include "server/GeoTable.h"

#include <charconv>

namespace zds {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Takes the first word off the front of s and leaves the rest there, so successive calls walk
// along a line; at the end it returns an empty word, which ParseAddress refuses.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    const size_t end = s.find_first_of(" \t");
    const std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view() : s.substr(end);
    return word;
}

// Countries are names, never markup: the answer is JSON and the game stores the name.
bool PlainName(std::string_view s) {
    if (s.empty() || s.size() > 64) return false;
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') return false;
    return true;
}

std::string Quoted(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

}  // namespace

std::optional<uint32_t> GeoTable::ParseAddress(std::string_view text) {
    uint32_t value = 0;
    for (int part = 0; part < 4; ++part) {
        const size_t dot = text.find('.');
        // The fourth part takes all the remaining text, so in "1.2.3.4.5" it is "4.5", where
        // from_chars stops at the dot and the address is refused.
        const std::string_view piece = part < 3 ? text.substr(0, dot) : text;
        if ((part < 3 && dot == std::string_view::npos) || piece.empty() || piece.size() > 3)
            return std::nullopt;
        unsigned n = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), n);
        if (ec != std::errc() || end != piece.data() + piece.size() || n > 255) return std::nullopt;
        value = value << 8 | n;
        if (part < 3) text.remove_prefix(dot + 1);
    }
    return value;
}

std::optional<GeoTable> GeoTable::Parse(std::string_view text, std::string& error) {
    GeoTable table;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        // The comment is cut off before trimming, so a line holding only a comment becomes empty
        // and is skipped, though it still counts in lineNumber.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const auto first = ParseAddress(NextWord(line));
        const auto last = ParseAddress(NextWord(line));
        const std::string_view country = Trim(line);
        if (!first || !last || *last < *first || !PlainName(country) || table.ranges.size() >= kMaxRanges) {
            error = "line " + std::to_string(lineNumber) + ": expected FIRST LAST COUNTRY";
            return std::nullopt;
        }
        table.ranges.push_back({*first, *last, std::string(country)});
    }
    return table;
}

std::string GeoTable::CountryOf(std::string_view peer) const {
    if (peer.starts_with("::ffff:")) peer.remove_prefix(7);
    if (peer == "::1") return fallback;
    const auto address = ParseAddress(peer);
    if (!address) return "";
    if ((*address >> 24) == 127) return fallback;
    // Parse does not refuse overlapping ranges; the first match wins, so a narrow range must stand
    // before a wider one that contains it.
    for (const Range& r : ranges)
        if (*address >= r.first && *address <= r.last) return r.country;
    return fallback;
}

std::string GeoTable::Answer(std::string_view peer) const {
    const std::string country = CountryOf(peer);
    if (country.empty())
        return R"({"status":"fail","message":"unknown address","query":)" + Quoted(peer) + "}";
    return R"({"status":"success","country":)" + Quoted(country) + R"(,"query":)" + Quoted(peer) + "}";
}

}  // namespace zds
