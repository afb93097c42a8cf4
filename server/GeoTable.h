#pragma once
// The stand-in for an IP-geolocation service: which country an IPv4 address belongs to, from a
// configured table of address ranges. Loopback and unlisted addresses get the configured
// default (empty: unknown), so a game on the developer's machine still finds a country.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zds {

class GeoTable {
public:
    struct Range {
        uint32_t first = 0, last = 0;
        std::string country;
    };
    static constexpr size_t kMaxRanges = 100000;

    std::string fallback;  // loopback and unlisted addresses; empty: unknown
    std::vector<Range> ranges;

    // One "FIRST LAST COUNTRY" line per range ("10.0.0.0 10.255.255.255 Japan", the country may
    // hold spaces); '#' starts a comment. Nothing, with the line number in `error`, on a bad line.
    static std::optional<GeoTable> Parse(std::string_view text, std::string& error);
    static std::optional<uint32_t> ParseAddress(std::string_view text);

    // The country of `peer` (a dotted IPv4 address or an IPv4-mapped IPv6 one); empty when unknown.
    std::string CountryOf(std::string_view peer) const;
    // The JSON answer of /geo: {"status":"success","country":...,"query":...} or status "fail".
    std::string Answer(std::string_view peer) const;
};

}  // namespace zds
