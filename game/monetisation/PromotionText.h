#pragma once
// The small readers of what the promotion servers send: links files, the geolocation answer,
// and the store links inside them. All outside input, so each gives a bounded, checked result.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zd::PromotionText {

inline constexpr size_t kMaxPieces = 64;
inline constexpr size_t kMaxPieceBytes = 512;

// Pieces of a links file split at any of `separators`, spaces and carriage returns trimmed,
// empty pieces dropped; at most kMaxPieces, each cut to kMaxPieceBytes.
std::vector<std::string> SplitLinks(std::string_view text, std::string_view separators = ",\n");
// The country of an IP-geolocation answer (JSON, "country" field of a "success" answer);
// nothing when the answer is no such JSON, failed or names no usable country.
std::optional<std::string> CountryFromGeoAnswer(std::string_view answer);
// The advertised game's package identifier: what follows the last "=" of a store link.
std::string PackageOf(std::string_view link);
// Only http and https links are opened from downloaded lists.
bool IsWebLink(std::string_view link);

}  // namespace zd::PromotionText
