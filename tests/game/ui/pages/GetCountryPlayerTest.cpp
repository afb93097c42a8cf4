/*
 * Checks the lookup from a language name to a country code against fixed pairs, and the size of
 * the table behind it.
 */
#include "game/ui/pages/GetCountryPlayer.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

TEST(GetCountryPlayerTest, ToCountryCodeFollowsTheTableIncludingItsOddCodes) {
    // The match is exact and case-sensitive: "German" gives "DE", but "german" and the empty name
    // give the text "Null".
    const std::pair<const char*, const char*> cases[] = {
        {"English", "US"},
        {"Greek", "JR"},
        {"Czech", "HK"},
        {"Bulgarian", "BJ"},
        {"Faroese", "FU"},
        {"Basque", "US"},
        {"Dutch", "BE"},
        {"Serbo-Croatian", "SP"},
        {"Catalan", "ES"},
        {"German", "DE"},
        {"Arabic", "SA"},
        {"Chinese (simplified)", "CN"},
        {"Chinese (traditional)", "CN"},
        {"Vietnamese", "VN"},
        {"Unknown", "Null"},
        {"Klingon", "Null"},
        {"", "Null"},
        {"german", "Null"},
    };
    for (const auto& [language, code] : cases)
        EXPECT_EQ(GetCountryPlayer::ToCountryCode(language), code) << language;
    // The pairs above are only a sample; the size catches an entry added or lost elsewhere.
    EXPECT_EQ(GetCountryPlayer::COUTRY_CODES.size(), 43u);
}

}  // namespace
}  // namespace zd
