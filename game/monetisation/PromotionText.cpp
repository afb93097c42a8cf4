/*
 * Stateless parsing of downloaded text. Bad input yields an empty list, an empty string, nullopt
 * or false instead of an exception from the JSON parser, so callers need just one check. Trim and
 * Printable are the shared helpers behind the public readers.
 */
#include "game/monetisation/PromotionText.h"

#include <nlohmann/json.hpp>

namespace zd::PromotionText {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would otherwise be
// negative and count as control characters.
bool Printable(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

std::vector<std::string> SplitLinks(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (!text.empty() && pieces.size() < kMaxPieces) {
        const size_t end = text.find_first_of(separators);
        const std::string_view piece = Trim(text.substr(0, end));
        // Blank pieces do not use up the limit: "a, b\n\nc" gives a, b and c.
        if (!piece.empty()) pieces.emplace_back(piece.substr(0, kMaxPieceBytes));
        // Must come before the removal below: npos + 1 wraps to 0, so the last piece would be read
        // again.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

std::optional<std::string> CountryFromGeoAnswer(std::string_view answer) {
    // With exceptions off, malformed text gives a discarded value, which the object test below
    // turns away.
    const nlohmann::json j = nlohmann::json::parse(answer, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    const auto status = j.find("status");
    // An answer without a status field is still accepted; one that has it must say "success".
    if (status != j.end() && (!status->is_string() || status->get<std::string>() != "success"))
        return std::nullopt;
    const auto country = j.find("country");
    if (country == j.end() || !country->is_string()) return std::nullopt;
    std::string name = country->get<std::string>();
    if (name.empty() || name.size() > 64 || !Printable(name)) return std::nullopt;
    return name;
}

std::string PackageOf(std::string_view link) {
    const size_t eq = link.rfind('=');
    return eq == std::string_view::npos ? std::string() : std::string(link.substr(eq + 1));
}

bool IsWebLink(std::string_view link) {
    const auto lower = [](std::string_view s, std::string_view prefix) {
        if (s.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
        return true;
    };
    return (lower(link, "http://") || lower(link, "https://")) && Printable(link) &&
           link.find(' ') == std::string_view::npos;
}

}  // namespace zd::PromotionText
